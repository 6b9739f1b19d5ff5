"""Browser tests of the site as a phone app (browser_test.py runs them), on the release
site wherever the test hooks are not needed: the release page itself, installability,
offline play, a new build taking over, and the first visit under 3G emulation."""

import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

from chromium import SiteServer, TestFailure, wait_for
from phone import FIRST_FRAME, Phone, check_drawn, png_pixels, text_drawn

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIRST_VISIT_LIMIT = 5 * 1000 * 1000  # bytes as sent
# Chromium's 3G emulation: 1.6 Mbps down, 750 kbps up, 150 ms round trips.
THREE_G = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
FIRST_FRAME_SMOKE_LIMIT = 60.0  # seconds: a smoke check only; the figure is reported
OFFLINE_READY = """(async () => {
  if (!navigator.serviceWorker.controller) return false;
  return (await caches.keys()).filter(k => k.startsWith('purrflux-')).length === 1;
})()"""
CACHED_HASHES = """(async () => {
  const hex = b => Array.from(new Uint8Array(b), x => x.toString(16).padStart(2, '0')).join('');
  const out = {};
  for (const key of await caches.keys()) {
    const cache = await caches.open(key);
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      out[key + ' ' + new URL(request.url).pathname.split('/').pop()] = hex(await crypto.subtle.digest('SHA-256', body));
    }
  }
  return out;
})()"""


def quietly(phone, expression):
    """An expression's value, or None while the page is between documents."""
    try:
        return phone.page.evaluate(expression)
    except TestFailure:
        return None


def release_page(run):
    """The release page has no test hooks; without scripts or WebAssembly it says why it
    cannot play instead of loading forever."""
    phone = Phone(run.browser, run.site, shots=run.shots)
    try:
        phone.open(running=False)
        phone.wait_first_frame()
        hooks = phone.page.evaluate("['inspect', 'saveState', '_PurrfluxInspect', 'FS', 'ccall']"
                                    ".filter(name => name in Module)")
        if hooks:
            raise TestFailure(f"the release page has test hooks: {hooks}")
    finally:
        phone.close()

    phone = Phone(run.browser, run.site, shots=run.shots)
    try:
        phone.page.call("Emulation.setScriptExecutionDisabled", value=True)
        phone.open(running=False)
        text = phone.visible_text("noscript .screen") or ""
        box = phone.page.evaluate("document.querySelector('noscript .screen').getBoundingClientRect().toJSON()")
        if "turn on JavaScript" not in text or box["width"] < 380:
            raise TestFailure(f"with scripts off the page shows {text!r} over {box}")
        phone.screenshot("8-noscript.png")
    finally:
        phone.close()

    run.site.requests.clear()
    phone = Phone(run.browser, run.site, shots=run.shots,
                  before_load="Object.defineProperty(window, 'WebAssembly', {value: undefined});")
    try:
        phone.open(running=False)
        text = wait_for("the no-WebAssembly screen", lambda: phone.visible_text("#cover"))
        if "needs WebAssembly" not in text or "/purrflux.wasm" in run.site.requests:
            raise TestFailure(f"without WebAssembly the page shows {text!r} (requests {run.site.requests})")
        phone.check_no_errors()
    finally:
        phone.close()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def installable(run):
    """The manifest and its icons pass Chromium's installability check (in the browser's own
    profile: an incognito-like context can install nothing)."""
    for name, size in (("icon-192.png", 192), ("icon-512.png", 512), ("icon-maskable-512.png", 512),
                       ("apple-touch-icon.png", 180)):
        if png_size(os.path.join(run.site_dir, name)) != (size, size):
            raise TestFailure(f"{name} is {png_size(os.path.join(run.site_dir, name))}, not {size}x{size}")
    phone = Phone(run.browser, run.site, shots=run.shots, context=False)
    try:
        phone.open(running=False)
        phone.wait_first_frame()
        wait_for("the offline copy", lambda: phone.page.evaluate(OFFLINE_READY))
        manifest = phone.page.call("Page.getAppManifest")
        if manifest.get("errors"):
            raise TestFailure(f"the manifest has errors: {manifest['errors']}")
        errors = phone.page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        if errors:
            raise TestFailure(f"Chromium finds the page not installable: {errors}")
    finally:
        phone.close()


def go_offline(phone, server):
    server.offline = True
    phone.page.call("Network.enable")
    phone.page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                    uploadThroughput=-1)


def offline_play(run):
    """With the network gone a reload plays, in a CJK language too (its face kept the first
    time the game fetched it through the worker)."""
    phone = run.phone("ja-JP")
    try:
        phone.open()
        wait_for("the offline copy", lambda: phone.page.evaluate(OFFLINE_READY))
        phone.reload(hard=False)
        wait_for("the CJK face to be kept", lambda: phone.page.evaluate(
            "caches.match('wqy-microhei.ttc').then(r => !!r)"))
        go_offline(phone, run.test_site)
        phone.reload(hard=False)
        label = phone.inspect("IncomeLabel")
        if "毎秒" not in label.get("text", "") or label.get("font") != "cjk":
            raise TestFailure(f"offline, a Japanese game shows {label}")
        wait_for("Japanese text on the screen offline", lambda: text_drawn(
            png_pixels(phone.screenshot("9-offline-japanese.png")), label["x"], label["y"]), interval=0.5)
        # The game plays: a touch takes the tutorial on.
        phone.tap("Tutorial")
        wait_for("the tutorial's next step offline", lambda: phone.shown("TutorialText2"))
        phone.check_no_errors()
    finally:
        run.test_site.offline = False
        phone.close()

    phone = Phone(run.browser, run.site, shots=run.shots)
    try:
        phone.open(running=False)
        phone.wait_first_frame()
        wait_for("the offline copy", lambda: phone.page.evaluate(OFFLINE_READY))
        go_offline(phone, run.site)
        phone.reload(running=False, hard=False)
        phone.wait_first_frame()
        check_drawn(png_pixels(phone.screenshot("10-offline.png")), "the release page offline")
    finally:
        run.site.offline = False
        phone.close()


def second_build(run):
    """A new build on the server installs beside the running one and takes over at the next
    start, with every file of the new build and none of the old."""
    folder = tempfile.mkdtemp(prefix="purrflux-builds-")
    server = None
    phone = None
    try:
        first = shutil.copytree(run.site_dir, os.path.join(folder, "first"))
        server = SiteServer(first)
        phone = Phone(run.browser, server, shots=run.shots)
        phone.open(running=False)
        phone.wait_first_frame()
        wait_for("the first build's offline copy", lambda: phone.page.evaluate(OFFLINE_READY))

        # The second build: another purrflux.js, finished as the build does (served plain).
        second = shutil.copytree(first, os.path.join(folder, "second"),
                                 ignore=shutil.ignore_patterns("*.gz", "*.br"))
        with open(os.path.join(second, "purrflux.js"), "a") as f:
            f.write("\nwindow.purrfluxSecondBuild = true;\n")
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts/web/finish_site.py"), "--no-compress",
                        "--page", os.path.join(ROOT, "src/platform/web"),
                        "--icon", os.path.join(first, "icon.svg"),
                        "--cjk-face", os.path.join(first, "wqy-microhei.ttc"), second],
                       check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(second, "sw.js")) as f:
            version = re.search(r'"version": "([0-9a-f]+)"', f.read()).group(1)
        server.folder = second

        # The next start still plays the first build whole, while the second installs.
        phone.reload(running=False, hard=False)
        phone.wait_first_frame()
        if phone.page.evaluate("!!window.purrfluxSecondBuild"):
            raise TestFailure("the second build ran before it had installed")
        wait_for("the second build to install", lambda: phone.page.evaluate(
            "navigator.serviceWorker.getRegistration().then(r => !!(r && r.waiting))"), timeout=120)

        # The start after: the second build takes over before anything of the first loads.
        phone.go("Page.reload", ignoreCache=False)
        try:
            wait_for("the second build to run", lambda: quietly(
                phone, "!!window.purrfluxSecondBuild && " + FIRST_FRAME), timeout=60)
        except TestFailure as e:
            state = quietly(phone, "navigator.serviceWorker.getRegistration().then(r => ({installing: !!r.installing, "
                                   "waiting: !!r.waiting, active: !!r.active, first: " + FIRST_FRAME + "}))")
            raise TestFailure(f"{e} (workers: {state}; warnings {phone.warnings()[-3:]})") from None
        cached = phone.page.evaluate(CACHED_HASHES)
        wanted = {f"purrflux-{version} {name}": hashlib.sha256(open(os.path.join(second, name), "rb").read()).hexdigest()
                  for name in os.listdir(second)
                  if name not in ("sw.js", "wqy-microhei.ttc")}
        if cached != wanted:
            stray = sorted(set(cached.items()) ^ set(wanted.items()))
            raise TestFailure(f"the caches after the update are not the second build's files: {stray[:6]}")
        check_drawn(png_pixels(phone.screenshot("11-second-build.png")), "the second build")
        phone.check_no_errors()
    finally:
        if phone:
            phone.close()
        if server:
            server.close()
        shutil.rmtree(folder, ignore_errors=True)


def first_visit(run):
    """What a first visit downloads, and when its first frame arrives over Chromium's 3G
    emulation with the site's compressed files served (a measurement, reported)."""
    phone = Phone(run.browser, run.site, shots=run.shots)
    try:
        phone.page.call("Network.enable")
        phone.page.call("Network.setCacheDisabled", cacheDisabled=True)
        phone.page.call("Network.emulateNetworkConditions", **THREE_G)
        run.site.requests.clear()
        run.site.sent.clear()
        phone.open(running=False)
        wait_for("the first frame over 3G", lambda: phone.page.evaluate(FIRST_FRAME), timeout=180)
        # What the server sent until the first frame; the offline copy starts after it.
        before_frame = [(p, e, n) for p, e, n in run.site.sent if p != "/sw.js"]
        seconds = phone.page.evaluate(
            "performance.getEntriesByName('purrflux-first-frame')[0].startTime") / 1000
        phone.wait_first_frame()
        # (Counted at the server: DevTools may report a throttled download that the page read
        # to its end as aborted.)
        sent = {path.lstrip("/"): size for path, _, size in before_frame}
        total = sum(sent.values())
        print(f"web: first visit over 3G emulation (1.6 Mbps, 150 ms): first frame after {seconds:.1f} s; "
              f"{total / 1e6:.2f} MB sent: " + ", ".join(f"{n} {s / 1e6:.2f} MB" for n, s in sorted(sent.items())))
        encodings = {path: encoding for path, encoding, _ in before_frame}
        for name in ("/purrflux.wasm", "/purrflux.data", "/purrflux.js"):
            if encodings.get(name) != "br":
                raise TestFailure(f"{name} was not sent brotli-compressed: {encodings}")
        if "/wqy-microhei.ttc" in run.site.requests:
            raise TestFailure("the CJK face was downloaded for an English game")
        if total > FIRST_VISIT_LIMIT:
            raise TestFailure(f"a first visit downloads {total / 1e6:.2f} MB, over 5 MB")
        if seconds > FIRST_FRAME_SMOKE_LIMIT:
            raise TestFailure(f"the first frame took {seconds:.0f} s over 3G emulation")
        phone.page.call("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                        uploadThroughput=-1)
    finally:
        phone.close()


TESTS = [release_page, installable, offline_play, second_build, first_visit]
