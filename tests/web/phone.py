"""A phone in headless Chromium (390x844 CSS pixels at 3x, touch input) playing the game's
page, and what the tests read off its screenshots. The browser tests (browser_test.py)
build on these."""

import base64
import json
import os
import re
import struct
import zlib

from chromium import TestFailure, wait_for

WIDTH, HEIGHT, SCALE = 390, 844, 3
UA = "Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Chrome Mobile Safari/537.36"
# Where the page stands, for pages of the release site, which has no test hooks.
FIRST_FRAME = "performance.getEntriesByName('purrflux-first-frame').length > 0"


class Phone:
    """One tab of the game in a browser context of its own (its own storage), or in the
    browser's default context (context=False), or beside another phone's tab (tab_of)."""

    def __init__(self, browser, site, language="en-US", shots=None, context=True, tab_of=None, before_load=None):
        self.browser, self.site, self.language, self.shots = browser, site, language, shots
        self.before_load = before_load
        self.own_context = False
        if tab_of:
            self.context = tab_of.context
        elif context:
            tools = browser.browser()
            self.context = tools.call("Target.createBrowserContext")["browserContextId"]
            tools.close()
            self.own_context = True
        else:
            self.context = None
        self.new_tab()

    def new_tab(self):
        """This phone's page in a new tab (the one before must be closed)."""
        self.page, self.target = self.browser.page(self.context, with_target=True)
        self.page.call("Runtime.enable")
        self.page.call("Page.enable")
        self.page.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT,
                       deviceScaleFactor=SCALE, mobile=True)
        self.page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.page.call("Network.setUserAgentOverride", acceptLanguage=self.language, userAgent=UA)
        if self.before_load:
            self.page.call("Page.addScriptToEvaluateOnNewDocument", source=self.before_load)

    def close_tab(self):
        """The player closes the tab: the browser runs its pagehide as it goes."""
        tools = self.browser.browser()
        tools.call("Target.closeTarget", targetId=self.target)
        tools.close()
        wait_for("the tab to close", lambda: all(
            t.get("id") != self.target for t in self.browser.http("/json/list")), timeout=30)
        self.page.close()

    def wait_game_free(self, path):
        """Waits on a page of the site (at `path`) until no tab holds the game: a closed tab
        lets it go once its page has gone."""
        self.open(path)
        wait_for("the closed tab to let the game go", lambda: not self.page.evaluate(
            "navigator.locks.query().then(q => q.held.length)"), timeout=60)

    def open(self, path="index.html", running=True):
        self.go("Page.navigate", url=self.site.url(path))
        if path == "index.html" and running:
            self.wait_running()

    def reload(self, running=True, hard=True):
        """A hard reload passes by the HTTP cache and the service worker."""
        self.go("Page.reload", ignoreCache=hard)
        if running:
            self.wait_running()

    def go(self, method, **params):
        """Navigates and waits for the new document's load: nothing asked after this can
        reach the page that was there before."""
        mark = len(self.page.events)
        self.page.call(method, **params)
        self.page.wait_event("Page.loadEventFired", after=mark, timeout=120)

    def wait_running(self):
        wait_for("the game to start", lambda: self.inspect("BigButton").get("drawn"), timeout=120)
        self.wait_first_frame()

    def wait_first_frame(self, timeout=120):
        # The loading cover goes at the first frame.
        wait_for("the first frame", lambda: self.page.evaluate(FIRST_FRAME), timeout=timeout)
        wait_for("the loading cover to go", lambda: self.page.evaluate("document.getElementById('cover').hidden"))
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

    def balance(self):
        return number(self.text("BalanceLabel"))

    def touch(self, x, y):
        """A finger down and up at a point of the page, through the browser's input path."""
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.page.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.page.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap(self, name):
        """A touch at the centre of the named button, as the page gets it, once the button
        stands still (a window's opening clip moves and scales what it holds)."""
        seen = []

        def ready():
            i = self.inspect(name)
            if not (i.get("active") and i.get("drawn") and i.get("reached") and i.get("interactable")):
                seen.clear()
                return None
            seen.append((i["x"], i["y"]))
            return i if len(seen) >= 3 and len(set(seen[-3:])) == 1 else None

        info = wait_for(f"{name} to be shown, reachable and still", ready, interval=0.1)
        self.touch(info["x"], info["y"])

    def front(self):
        """This tab comes to the front (the one before goes to the background): only the
        front tab is drawn and gets touches."""
        self.page.call("Page.bringToFront")

    def tap_element(self, selector):
        """A touch on an element of the page itself (outside the game's canvas)."""
        box = wait_for(f"{selector} to be on the page", lambda: self.page.evaluate(f"""(() => {{
            const e = document.querySelector({json.dumps(selector)});
            if (!e || e.disabled || !e.offsetParent && getComputedStyle(e).position !== 'fixed') return null;
            const r = e.getBoundingClientRect();
            return r.width && r.height ? {{x: r.x + r.width / 2, y: r.y + r.height / 2}} : null;
        }})()"""))
        self.touch(box["x"], box["y"])

    def visible_text(self, selector):
        return self.page.evaluate(f"""(() => {{
            const e = document.querySelector({json.dumps(selector)});
            return e && !e.hidden && e.getClientRects().length ? e.innerText : null;
        }})()""")

    def finish_tutorial(self):
        """A first visit starts with the tutorial over the big cat: a touch anywhere on it goes
        one step on, and the eighth ends it."""
        for step_shows in ("TutorialText2", "TutorialText4", "TutorialText5", "TutorialText6",
                           "TutorialText7", "TutorialText8", "TutorialText9", None):
            self.tap("Tutorial")
            if step_shows:
                wait_for(f"the tutorial to show {step_shows}", lambda: self.shown(step_shows))
        wait_for("the tutorial to end", lambda: not self.shown("Tutorial"))

    def tap_cat(self, times):
        """Taps the big cat; every touch counts once (no cat bought: a tap pays 1)."""
        expected = self.balance() + times
        info = wait_for("the big cat to be reachable", lambda: (
            lambda i: i if i.get("reached") and i.get("interactable") else None)(self.inspect("BigButton")))
        for _ in range(times):
            self.touch(info["x"], info["y"])
        wait_for(f"{times} taps to be counted", lambda: self.balance() >= expected)
        if self.balance() != expected:
            raise TestFailure(f"{times} taps made the balance {self.balance()}, not {expected}")
        return expected

    def save_state(self):
        return self.page.evaluate("Module.saveState()")

    def hide_and_show(self):
        """The page goes to the background (the player switches apps) and comes back."""
        before = self.save_state()["flushes"]
        self.set_visibility(True)
        wait_for("the save to be written to IndexedDB", lambda: (
            lambda s: s["idle"] and s["flushes"] > before)(self.save_state()))
        state = self.save_state()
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
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            with open(os.path.join(self.shots, name), "wb") as f:
                f.write(data)
        return data

    def errors(self):
        found = []
        for e in self.page.events:
            if e["method"] == "Runtime.exceptionThrown":
                found.append(f"uncaught page error: {json.dumps(e['params'])[:400]}")
            if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error":
                args = " ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                found.append(f"console error: {args[:400]}")
        return found

    def check_no_errors(self):
        if self.errors():
            raise TestFailure(self.errors()[0])

    def warnings(self):
        return [" ".join(str(a.get("value", "")) for a in e["params"]["args"]) for e in self.page.events
                if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "warning"]

    def close(self):
        try:
            self.page.close()
        finally:
            if self.own_context:
                tools = self.browser.browser()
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


