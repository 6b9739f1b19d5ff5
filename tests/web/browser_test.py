#!/usr/bin/env python3
"""The browser build played in headless Chromium as a phone: 390x844 CSS pixels at 3x,
touch input, English as the device language.

  python3 tests/web/browser_test.py [SITE_DIR]   (default build/web/site, made by scripts/web.sh)

It serves the site on 127.0.0.1, taps the big cat with touches until a cat is affordable,
opens the cat shop, buys the first cat, hides the page (the pause that saves), reloads
and finds the cat still bought; then spoils the saved record and finds the game playing
on from the backup, the damaged record moved aside. Buttons are found and labels read through the page's
Module.inspect; every touch goes through the browser's real input path. It also checks
the page (full-window canvas, no scrolling), the first visit's download size, and that
the CJK face is fetched only for a CJK language; and that the settings' export is offered as
a download and an import pasted into the page's dialog is checked, then loaded.
Screenshots go to build/web/test-shots/.
"""

import base64
import gzip
import json
import os
import re
import struct
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium, SiteServer, TestFailure, wait_for  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT, SCALE = 390, 844, 3
FIRST_VISIT_LIMIT = 5 * 1000 * 1000  # bytes, gzipped
CJK_FACE = "/wqy-microhei.ttc"
SPOILER_PAGE = "/test-spoiler.html"
# Emscripten's IndexedDB folder: one database named after the mount point, one entry per
# path holding its bytes and time.
SPOIL_RECORD = """new Promise(done => {
  const open = indexedDB.open('/save');
  open.onerror = () => done('cannot open the database');
  open.onsuccess = () => {
    const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
    const store = tx.objectStore('FILE_DATA');
    const get = store.get('/save/purrflux/Save.json');
    get.onsuccess = () => {
      const entry = get.result;
      if (!entry) return done('no saved record');
      entry.contents = new TextEncoder().encode('{"broken');
      entry.timestamp = new Date();
      store.put(entry, '/save/purrflux/Save.json');
    };
    tx.oncomplete = () => done('spoilt');
    tx.onerror = () => done('write failed');
  };
})"""


class Phone:
    """One page of the game in its own browser context (its own IndexedDB)."""

    def __init__(self, browser, site, language, shots):
        self.site, self.shots = site, shots
        tools = browser.browser()
        self.context = tools.call("Target.createBrowserContext")["browserContextId"]
        tools.close()
        self.page = browser.page(self.context)
        self.page.call("Runtime.enable")
        self.page.call("Page.enable")
        self.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                       deviceScaleFactor=SCALE, mobile=True)
        self.page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.page.call("Network.setUserAgentOverride", acceptLanguage=language,
                       userAgent="Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 "
                                 "(KHTML, like Gecko) Chrome Mobile Safari/537.36")

    def open(self, path="index.html"):
        self.go("Page.navigate", url=self.site.url(path))
        if path == "index.html":
            self.wait_running()

    def reload(self):
        self.go("Page.reload", ignoreCache=True)
        self.wait_running()

    def go(self, method, **params):
        """Navigates and waits for the new document's load: nothing asked after this can
        reach the page that was there before."""
        mark = len(self.page.events)
        self.page.call(method, **params)
        self.page.wait_event("Page.loadEventFired", after=mark, timeout=120)

    def wait_running(self):
        wait_for("the game to start", lambda: self.inspect("BigButton").get("drawn"), timeout=120)
        # The loading cover goes once the game runs.
        wait_for("the loading cover to go", lambda: self.page.evaluate(
            "document.getElementById('cover').className") == "gone")
        self.check_no_errors()

    def inspect(self, name):
        return self.page.evaluate(f"window.Module && Module.inspect ? Module.inspect({json.dumps(name)}) : null") or {}

    def shown(self, name):
        info = self.inspect(name)
        return bool(info.get("active") and info.get("drawn"))

    def text(self, name):
        info = self.inspect(name)
        if "text" not in info:
            raise TestFailure(f"{name} has no label: {info}")
        return info["text"]

    def tap(self, name):
        """A finger down and up at the centre of the named button, as the page gets it."""
        info = wait_for(f"{name} to be shown and reachable", lambda: (
            lambda i: i if i.get("active") and i.get("drawn") and i.get("reached") and i.get("interactable") else None
        )(self.inspect(name)))
        point = {"x": info["x"], "y": info["y"], "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def hide_and_show(self):
        """The page goes to the background (the player switches apps) and comes back."""
        before = self.page.evaluate("Module.saveState().flushes")
        self.set_visibility(True)
        wait_for("the save to be written to IndexedDB", lambda: (
            lambda s: s["idle"] and s["flushes"] > before)(self.page.evaluate("Module.saveState()")))
        state = self.page.evaluate("Module.saveState()")
        if state["failures"]:
            raise TestFailure(f"writing the save to IndexedDB failed: {state}")
        self.set_visibility(False)

    def set_visibility(self, hidden):
        # Headless Chromium has no other window to switch to; the page hears exactly what a
        # phone's browser would tell it.
        self.page.evaluate(f"""(() => {{
            const hidden = {json.dumps(hidden)};
            Object.defineProperty(document, 'hidden', {{value: hidden, configurable: true}});
            Object.defineProperty(document, 'visibilityState',
                                  {{value: hidden ? 'hidden' : 'visible', configurable: true}});
            document.dispatchEvent(new Event('visibilitychange'));
        }})()""")

    def screenshot(self, name):
        data = base64.b64decode(self.page.call("Page.captureScreenshot", format="png")["data"])
        os.makedirs(self.shots, exist_ok=True)
        with open(os.path.join(self.shots, name), "wb") as f:
            f.write(data)
        return data

    def check_no_errors(self):
        for e in self.page.events:
            if e["method"] == "Runtime.exceptionThrown":
                raise TestFailure(f"uncaught page error: {json.dumps(e['params'])[:400]}")
            if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                args = " ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                raise TestFailure(f"console error: {args[:400]}")

    def close(self, browser):
        self.page.close()
        tools = browser.browser()
        tools.call("Target.disposeBrowserContext", browserContextId=self.context)
        tools.close()


def png_pixels(data):
    """Width, height and RGBA rows of a PNG (8-bit RGB or RGBA, as Chromium writes them)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise TestFailure("the screenshot is no PNG")
    pos, chunks, header = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks += body
        pos += 12 + n
    w, h, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        raise TestFailure(f"unexpected screenshot format (depth {depth}, colour type {colour})")
    bpp = 4 if colour == 6 else 3
    raw, stride, rows, prev = zlib.decompress(chunks), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def colour_at(png, x, y):
    """The colour at a point in CSS pixels."""
    w, h, bpp, rows = png
    px, py = min(w - 1, int(x * SCALE)), min(h - 1, int(y * SCALE))
    return tuple(rows[py][px * bpp:px * bpp + 3])


def check_drawn(png, what):
    """The game drew a real picture, not an empty or one-colour canvas."""
    w, h, bpp, rows = png
    if (w, h) != (WIDTH * SCALE, HEIGHT * SCALE):
        raise TestFailure(f"{what}: screenshot is {w}x{h}, not the phone's {WIDTH * SCALE}x{HEIGHT * SCALE}")
    colours = {rows[y][x * bpp:x * bpp + 3] for y in range(0, h, 23) for x in range(0, w, 17)}
    if len(colours) < 40:
        raise TestFailure(f"{what}: the screenshot has only {len(colours)} colours; nothing was drawn")


def text_drawn(png, x, y):
    """Anti-aliased text has many shades; an empty label plate has one or two."""
    w, h, bpp, rows = png
    shades = set()
    for cy in range(int((y - 8) * SCALE), int((y + 8) * SCALE), 2):
        for cx in range(int((x - 50) * SCALE), int((x + 50) * SCALE), 2):
            if 0 <= cx < w and 0 <= cy < h:
                shades.add(rows[cy][cx * bpp:cx * bpp + 3])
    return len(shades) >= 12


def number(text):
    digits = re.sub(r"[^0-9]", "", text)
    if not digits:
        raise TestFailure(f"no number in {text!r}")
    return int(digits)


def gzipped_size(site_dir, path):
    with open(os.path.join(site_dir, path.lstrip("/") or "index.html"), "rb") as f:
        return len(gzip.compress(f.read(), 9))


def play_and_reload(browser, site, site_dir, shots):
    phone = Phone(browser, site, "en-US", shots)
    try:
        site.requests.clear()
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
        # A first visit starts with the tutorial over the big cat: a touch anywhere on it goes
        # one step on, and the eighth ends it.
        for step_shows in ("TutorialText2", "TutorialText4", "TutorialText5", "TutorialText6",
                           "TutorialText7", "TutorialText8", "TutorialText9", None):
            phone.tap("Tutorial")
            if step_shows:
                wait_for(f"the tutorial to show {step_shows}", lambda: phone.shown(step_shows))
        wait_for("the tutorial to end", lambda: not phone.shown("Tutorial"))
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
        phone.reload()
        phone.tap("MenuCats")
        wait_for("the cat shop after the reload", lambda: phone.shown("ShopList"))
        row = (phone.text("ShopList/0/Name0"), phone.text("ShopList/0/Level0"))
        if row != (name, "Level 1"):
            raise TestFailure(f"after the reload the first cat reads {row}, not ({name!r}, 'Level 1')")
        check_drawn(png_pixels(phone.screenshot("3-after-reload.png")), "after the reload")
        phone.check_no_errors()

        # A damaged record: saved twice (the first becomes the backup), then spoilt behind
        # the game's back while no game runs, from another page of the site: the game
        # would save over it when its page goes. The next visit moves it aside and plays on
        # from the backup.
        phone.hide_and_show()
        phone.open(SPOILER_PAGE.lstrip("/"))
        if phone.page.evaluate("document.title") != "spoiler":
            raise TestFailure("the spoiler page did not open")
        spoilt = phone.page.evaluate(SPOIL_RECORD)
        if spoilt != "spoilt":
            raise TestFailure(f"could not spoil the saved record: {spoilt}")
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

        # What the first visit downloaded (before the reload asked again).
        first = []
        for path in site.requests:
            if path in first:
                break
            first.append(path)
        if CJK_FACE in site.requests:
            raise TestFailure("the CJK face was downloaded for an English game")
        sizes = {p: gzipped_size(site_dir, p) for p in first if os.path.isfile(os.path.join(site_dir, p.lstrip("/")))}
        total = sum(sizes.values())
        print("web: first visit downloads " + ", ".join(f"{p} {s / 1e6:.2f} MB" for p, s in sizes.items())
              + f"; {total / 1e6:.2f} MB gzipped in all")
        if total > FIRST_VISIT_LIMIT:
            raise TestFailure(f"a first visit downloads {total / 1e6:.2f} MB gzipped, over 5 MB")
    finally:
        phone.close(browser)


def cjk_language(browser, site, shots):
    phone = Phone(browser, site, "ja-JP", shots)
    try:
        site.requests.clear()
        phone.open()
        income = phone.text("IncomeLabel")
        if "毎秒" not in income:
            raise TestFailure(f"a Japanese device shows {income!r}, not the Japanese texts")
        if phone.inspect("IncomeLabel").get("font") != "cjk":
            # This version of the game draws every text with the Latin face.
            print("web: cjk_language: the game shows Japanese without the CJK face; "
                  "its download is not checked")
            if CJK_FACE in site.requests:
                raise TestFailure("the CJK face was downloaded though no text uses it")
            return
        wait_for("the CJK face to be fetched", lambda: CJK_FACE in site.requests)
        # Drawn once the face is in: the income label's plate shows text, not only its colour.
        label = phone.inspect("IncomeLabel")
        wait_for("Japanese text on the screen", lambda: text_drawn(
            png_pixels(phone.screenshot("4-japanese.png")), label["x"], label["y"]), interval=0.5)
        phone.check_no_errors()
    finally:
        phone.close(browser)


# A window pops in before its buttons stand still where a touch finds them.
WINDOW_OPENS = 0.6
# The page's import dialog (SaveHandOver.lib.js): its text box filled and a button pressed.
ANSWER_DIALOG = """((text, button) => {
  const dialog = document.getElementById('purrflux-import');
  if (!dialog) return false;
  if (text !== null) dialog.querySelector('textarea').value = text;
  dialog.querySelectorAll('button')[button].click();
  return true;
})"""


def save_in_hand(browser, site, shots):
    """The settings' export offered as a download (and copied), and imports from pasted text:
    a bad one refused in one line, the download itself loaded, the game started again."""
    phone = Phone(browser, site, "en-US", shots)
    try:
        phone.open()
        for _ in range(8):
            phone.tap("Tutorial")
        wait_for("the tutorial to end", lambda: not phone.shown("Tutorial"))
        for taps in range(1, 6):
            phone.tap("BigButton")
            wait_for("the tap to be counted", lambda: phone.text("BalanceLabel") == f"Purrflux: {taps}")
        # Downloads are caught as they leave the page: the file's name and its text.
        phone.page.evaluate("""(() => { window.caught = [];
            HTMLAnchorElement.prototype.click = function () {
              const name = this.download;
              fetch(this.href).then(r => r.text()).then(text => window.caught.push({name, text}));
            }; })()""")
        phone.tap("SettingsButton")
        wait_for("the settings", lambda: phone.shown("SettingsWindow"))
        time.sleep(WINDOW_OPENS)
        phone.tap("SettingsExport")
        download = wait_for("the export's download", lambda: (phone.page.evaluate("window.caught") or [None])[0])
        if not re.fullmatch(r"purrflux-save-\d{4}-\d\d-\d\d-\d{4}\.json", download["name"]):
            raise TestFailure(f"the download is named {download['name']!r}")
        record = json.loads(download["text"])
        if len(record) != 88 or record.get("allClicks") != 5:
            raise TestFailure(f"the download is no record of this game: {download['text'][:200]}")
        status = phone.text("SettingsStatus")
        if not status.startswith(("Copied and downloaded as", "Downloaded as")) or download["name"] not in status:
            raise TestFailure(f"the settings say {status!r} of the export")
        check_drawn(png_pixels(phone.screenshot("5-exported.png")), "exported")

        phone.tap("SettingsImport")
        wait_for("the import dialog", lambda: phone.page.evaluate("!!document.getElementById('purrflux-import')"))
        phone.screenshot("6-import-dialog.png")
        phone.page.evaluate(ANSWER_DIALOG + "('not a save', 0)")
        wait_for("the refusal", lambda: phone.shown("ImportWindow"))
        time.sleep(WINDOW_OPENS)
        if phone.shown("ImportYes") or "not JSON" not in phone.text("ImportNote"):
            raise TestFailure(f"a bad paste was not refused: {phone.text('ImportNote')!r}")
        phone.tap("ImportNo")
        wait_for("the import window to close", lambda: not phone.shown("ImportWindow"))
        phone.tap("SettingsClose")
        wait_for("the settings to close", lambda: not phone.shown("SettingsWindow"))
        phone.tap("BigButton")
        wait_for("the game to go on", lambda: phone.text("BalanceLabel") == "Purrflux: 6")

        phone.tap("SettingsButton")
        wait_for("the settings", lambda: phone.shown("SettingsWindow"))
        time.sleep(WINDOW_OPENS)
        phone.tap("SettingsImport")
        wait_for("the import dialog", lambda: phone.page.evaluate("!!document.getElementById('purrflux-import')"))
        phone.page.evaluate(ANSWER_DIALOG + f"({json.dumps(download['text'])}, 0)")
        wait_for("the import to be shown", lambda: phone.shown("ImportYes"))
        time.sleep(WINDOW_OPENS)
        if phone.text("ImportBalance") != "Balance: 5 PF":
            raise TestFailure(f"the import shows {phone.text('ImportBalance')!r}")
        phone.screenshot("7-import.png")
        phone.tap("ImportYes")
        wait_for("the game to start again from the import", lambda: not phone.shown("SettingsWindow")
                 and phone.text("BalanceLabel") == "Purrflux: 5")
        phone.check_no_errors()
    finally:
        phone.close(browser)


def main():
    site_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/web/site"))
    if not os.path.isfile(os.path.join(site_dir, "index.html")):
        print(f"web: no site in {site_dir}; build it with scripts/web.sh", file=sys.stderr)
        return 1
    shots = os.path.join(os.path.dirname(site_dir), "test-shots")
    log = os.path.join(os.path.dirname(site_dir), "chromium.log")
    site = SiteServer(site_dir, {SPOILER_PAGE: "<!doctype html><title>spoiler</title>"})
    browser = Chromium(log, WIDTH, HEIGHT)
    results = []
    try:
        for test in (play_and_reload, cjk_language, save_in_hand):
            started = time.monotonic()
            try:
                if test is play_and_reload:
                    test(browser, site, site_dir, shots)
                else:
                    test(browser, site, shots)
                results.append((test.__name__, None))
                print(f"web: {test.__name__} passed ({time.monotonic() - started:.1f} s)")
            except TestFailure as e:
                results.append((test.__name__, str(e)))
                print(f"web: {test.__name__} FAILED: {e}", file=sys.stderr)
    finally:
        browser.close()
        site.close()
    failed = sum(1 for _, e in results if e)
    print(f"web: screenshots in {shots}")
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
