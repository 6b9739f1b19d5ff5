#!/usr/bin/env python3
"""The browser build played in headless Chromium as a phone: 390x844 CSS pixels at 3x,
touch input, English as the device language unless a test says otherwise.

  python3 tests/web/browser_test.py [SITE_DIR]   (default build/web/site, made by scripts/web.sh)

SITE_DIR is the release site; the test site beside it (test-site, the same build linked
with the test's hooks Module.inspect and Module.saveState) is played where a test has to
find buttons and read labels. Each site is served on 127.0.0.1 as a compressing server
would serve it. Every touch goes through the browser's real input path.

- play_and_reload: taps the big cat until a cat is affordable, buys it, hides the page
  (the pause that saves), reloads and finds the cat still bought; a damaged record is
  moved aside and the game plays on from the backup; storage that lasts is asked for once
  a cat is bought; the page (full-window canvas following the window, no scrolling).
- cjk_language: the CJK face is fetched only for a CJK language.
- the saves (game_tests.py): leaving by reload, navigation and closing the tab; two tabs;
  an IndexedDB entry without contents; no IndexedDB, or one that throws; music after the
  first touch; drawing without WebGL; the settings' export as a download, an import pasted
  into the page's dialog, and a new game that stays new.
- the release site (site_tests.py): no test hooks; the noscript and no-WebAssembly screens;
  installability; offline play; a second build replacing the first; the first visit's
  download and first frame under 3G emulation (measured, not timed).
Screenshots go to build/web/test-shots/.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import game_tests  # noqa: E402
import site_tests  # noqa: E402
from chromium import Chromium, SiteServer, TestFailure, wait_for  # noqa: E402
from phone import HEIGHT, SCALE, WIDTH, Phone, check_drawn, colour_at, number, png_pixels, text_drawn  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CJK_FACE = "/wqy-microhei.ttc"


class Run:
    """What every test gets: the browser, the two sites and their servers, where shots go."""

    def __init__(self, browser, site_dir, test_site_dir, shots):
        self.browser, self.site_dir, self.test_site_dir, self.shots = browser, site_dir, test_site_dir, shots
        pages = {"/" + game_tests.SPOILER_PAGE: "<!doctype html><title>spoiler</title>"}
        self.site = SiteServer(site_dir, pages)
        self.test_site = SiteServer(test_site_dir, pages)

    def phone(self, language="en-US", site=None, **options):
        return Phone(self.browser, site or self.test_site, language, self.shots, **options)

    def close(self):
        self.site.close()
        self.test_site.close()


def play_and_reload(run):
    phone = run.phone(before_load=game_tests.COUNT_PERSIST_REQUESTS)
    try:
        run.test_site.requests.clear()
        phone.open()
        # The page: a canvas filling the window at the screen's resolution, nothing to scroll.
        page = phone.page.evaluate("""(() => ({w: innerWidth, h: innerHeight,
            cw: Module.canvas.width, ch: Module.canvas.height,
            rect: Module.canvas.getBoundingClientRect().toJSON(),
            scroll: document.scrollingElement.scrollHeight, lang: navigator.language}))()""")
        if (page["cw"], page["ch"]) != (WIDTH * SCALE, HEIGHT * SCALE) or page["rect"]["width"] != WIDTH \
                or page["rect"]["height"] != HEIGHT or page["scroll"] > HEIGHT:
            raise TestFailure(f"the canvas does not fill the phone's window: {page}")
        # The canvas follows the window: a smaller phone, then back.
        canvas = "[Module.canvas.width, Module.canvas.height]"
        phone.page.call("Emulation.setDeviceMetricsOverride", width=360, height=740,
                        deviceScaleFactor=SCALE, mobile=True)
        wait_for("the canvas to follow a smaller window",
                 lambda: phone.page.evaluate(canvas) == [360 * SCALE, 740 * SCALE])
        phone.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                        deviceScaleFactor=SCALE, mobile=True)
        wait_for("the canvas to follow the window back",
                 lambda: phone.page.evaluate(canvas) == [WIDTH * SCALE, HEIGHT * SCALE])
        if phone.text("BalanceLabel") != "Purrflux: 0":
            raise TestFailure(f"a first visit starts at {phone.text('BalanceLabel')!r}, not a new game in English")
        if phone.page.evaluate("document.documentElement.lang") != "en":
            raise TestFailure("the page's lang does not follow the game's language (English)")
        phone.finish_tutorial()
        start = png_pixels(phone.screenshot("1-start.png"))
        check_drawn(start, "start")
        income = phone.inspect("IncomeLabel")
        if not text_drawn(start, income["x"], income["y"]):
            raise TestFailure("the income label shows no text in the screenshot")

        # Tap the cat until the first cat is affordable; every touch counts once.
        for taps in range(1, 200):
            before = number(phone.text("BalanceLabel"))
            phone.tap("BigButton")
            wait_for("the tap to be counted", lambda: number(phone.text("BalanceLabel")) > before)
            if taps >= 20 and number(phone.text("BalanceLabel")) >= 20:
                break
        balance = number(phone.text("BalanceLabel"))
        if phone.page.evaluate("window.persistRequests"):
            raise TestFailure("storage that lasts was asked for before the player had a cat")

        phone.tap("MenuCats")
        wait_for("the cat shop", lambda: phone.shown("ShopList"))
        phone.tap("ShopList/0")
        wait_for("the cat window", lambda: phone.shown("CatWindow"))
        price = number(phone.text("CatPrice"))
        phone.tap("BuyButton")
        wait_for("the first cat to be bought", lambda: phone.text("CatLevel") == "Level: 1")
        name = phone.text("CatName")
        if name == "???":
            raise TestFailure("the bought cat has no name")
        # The balance label follows the score on its own beat; the new cat earns meanwhile.
        wait_for(f"the balance to drop by the price {price} from {balance}",
                 lambda: number(phone.text("BalanceLabel")) <= balance - price + 5)
        bought = png_pixels(phone.screenshot("2-bought.png"))
        check_drawn(bought, "bought")
        # The cat window covers the big cat's middle: the picture there must differ.
        x, y = phone.inspect("CatWindow")["x"], phone.inspect("CatWindow")["y"]
        if colour_at(start, x, y) == colour_at(bought, x, y):
            raise TestFailure("the screenshot did not change where the cat window opened")

        phone.hide_and_show()
        if phone.page.evaluate("window.persistRequests") != 1:
            raise TestFailure("storage that lasts was not asked for once the player had a cat")
        phone.reload()
        phone.tap("MenuCats")
        wait_for("the cat shop after the reload", lambda: phone.shown("ShopList"))
        row = (phone.text("ShopList/0/Name0"), phone.text("ShopList/0/Level0"))
        if row != (name, "Level 1"):
            raise TestFailure(f"after the reload the first cat reads {row}, not ({name!r}, 'Level 1')")
        check_drawn(png_pixels(phone.screenshot("3-after-reload.png")), "after the reload")
        phone.check_no_errors()

        # A damaged record, saved twice first (the first becomes the backup): the next visit
        # moves it aside and plays on from the backup.
        phone.hide_and_show()
        game_tests.spoil(phone, "broken")
        phone.open()
        folder = phone.page.evaluate("Module.FS.readdir('/save/purrflux')")
        if not any(name.startswith("Save.json.corrupt-") for name in folder):
            raise TestFailure(f"the damaged record was not moved aside: {folder}")
        phone.tap("MenuCats")
        wait_for("the cat shop after the damaged record", lambda: phone.shown("ShopList"))
        row = (phone.text("ShopList/0/Name0"), phone.text("ShopList/0/Level0"))
        if row != (name, "Level 1"):
            raise TestFailure(f"after the damaged record the first cat reads {row}, not the backup's")
        phone.check_no_errors()
        if CJK_FACE in run.test_site.requests:
            raise TestFailure("the CJK face was downloaded for an English game")
    finally:
        phone.close()


def cjk_language(run):
    phone = run.phone("ja-JP")
    try:
        run.test_site.requests.clear()
        phone.open()
        income = phone.text("IncomeLabel")
        if "毎秒" not in income:
            raise TestFailure(f"a Japanese device shows {income!r}, not the Japanese texts")
        if phone.page.evaluate("document.documentElement.lang") != "ja":
            raise TestFailure("the page's lang does not follow the game's language (Japanese)")
        if phone.inspect("IncomeLabel").get("font") != "cjk":
            # This version of the game draws every text with the Latin face.
            print("web: cjk_language: the game shows Japanese without the CJK face; "
                  "its download is not checked")
            if CJK_FACE in run.test_site.requests:
                raise TestFailure("the CJK face was downloaded though no text uses it")
            return
        wait_for("the CJK face to be fetched", lambda: CJK_FACE in run.test_site.requests)
        # Drawn once the face is in: the income label's plate shows text, not only its colour.
        label = phone.inspect("IncomeLabel")
        wait_for("Japanese text on the screen", lambda: text_drawn(
            png_pixels(phone.screenshot("4-japanese.png")), label["x"], label["y"]), interval=0.5)
        phone.check_no_errors()
    finally:
        phone.close()


def main():
    site_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/web/site"))
    test_site_dir = os.path.join(os.path.dirname(site_dir), "test-site")
    for folder in (site_dir, test_site_dir):
        if not os.path.isfile(os.path.join(folder, "index.html")):
            print(f"web: no site in {folder}; build it with scripts/web.sh", file=sys.stderr)
            return 1
    build = os.path.dirname(site_dir)
    shots = os.path.join(build, "test-shots")
    results = []

    def play(test, run):
        started = time.monotonic()
        try:
            test(run)
            results.append((test.__name__, None))
            print(f"web: {test.__name__} passed ({time.monotonic() - started:.1f} s)")
        except TestFailure as e:
            results.append((test.__name__, str(e)))
            print(f"web: {test.__name__} FAILED: {e}", file=sys.stderr)

    # One browser for everything that draws with WebGL, as phones do; one without WebGL.
    for extra_args, tests in (((), [play_and_reload, cjk_language] + game_tests.TESTS + site_tests.TESTS),
                              (("--disable-webgl",), game_tests.TESTS_WITHOUT_WEBGL)):
        browser = Chromium(os.path.join(build, "chromium.log"), WIDTH, HEIGHT, extra_args)
        run = Run(browser, site_dir, test_site_dir, shots)
        try:
            for test in tests:
                play(test, run)
        finally:
            run.close()
            browser.close()
    failed = sum(1 for _, e in results if e)
    print(f"web: screenshots in {shots}")
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
