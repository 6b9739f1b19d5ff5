"""Browser tests of the game's saves and page on the test site (browser_test.py runs them):
nothing lost on leaving, one tab at a time, damaged or missing storage, music after the
first touch, drawing without WebGL, and the saved game exported and imported."""

import json
import re

from chromium import TestFailure, wait_for
from phone import SCALE, WIDTH, check_drawn, png_pixels, text_drawn

SPOILER_PAGE = "test-spoiler.html"
# Counts the page's requests for storage that lasts.
COUNT_PERSIST_REQUESTS = """(() => {
  window.persistRequests = 0;
  if (navigator.storage && navigator.storage.persist) {
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.persistRequests++; return persist(); };
  }
})()"""
# The save folder in IndexedDB: database "/save", one entry per path holding its bytes and
# time, and the generation of the folder's last write. HOW is "broken" (contents that are no
# record) or "no-contents" (an entry without any). The generation is raised to the copy's
# in localStorage, so the start reads the database. Answers what the backup holds.
SPOIL_RECORD = """new Promise(done => {
  const copy = JSON.parse(localStorage.getItem('purrflux-save-copy') || '{"generation": 0}');
  const open = indexedDB.open('/save');
  open.onerror = () => done('cannot open the database');
  open.onsuccess = () => {
    const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
    const store = tx.objectStore('FILE_DATA');
    let backup = null;
    store.get('/save/purrflux/Save.json.bak').onsuccess = e => {
      if (e.target.result) backup = JSON.parse(new TextDecoder().decode(e.target.result.contents));
    };
    const get = store.get('/save/purrflux/Save.json');
    get.onsuccess = () => {
      const entry = get.result;
      if (!entry) return done('no saved record');
      if ('HOW' === 'broken') entry.contents = new TextEncoder().encode('{"broken');
      else delete entry.contents;
      entry.timestamp = new Date();
      store.put(entry, '/save/purrflux/Save.json');
      store.put(copy.generation, 'purrflux-generation');
    };
    tx.oncomplete = () => done(backup ? {glbScore: backup.glbScore} : 'no backup');
    tx.onerror = () => done('write failed');
  };
})"""


def spoil(phone, how):
    """Damages the saved record in IndexedDB behind the game's back, from another page of the
    site while no game runs (the game would save over it when its page goes). Returns what
    the backup holds."""
    phone.open(SPOILER_PAGE)
    if phone.page.evaluate("document.title") != "spoiler":
        raise TestFailure("the spoiler page did not open")
    result = phone.page.evaluate(SPOIL_RECORD.replace("HOW", how))
    if not isinstance(result, dict):
        raise TestFailure(f"could not spoil the saved record: {result}")
    return result


def leaving_keeps_every_tap(run):
    """A save queued for IndexedDB dies with the page; the copy written in the same task
    does not. Whichever way the player leaves, the next start has every tap."""
    phone = run.phone()
    try:
        phone.open()
        phone.finish_tutorial()
        balance = 0
        for way in ("reload", "navigation", "closing the tab"):
            balance = phone.tap_cat(15)
            if way == "reload":
                phone.reload()
            elif way == "navigation":
                phone.open(SPOILER_PAGE)
                phone.open()
            else:
                phone.close_tab()
                phone.new_tab()
                phone.wait_game_free(SPOILER_PAGE)
                phone.open()
            if phone.balance() != balance:
                raise TestFailure(f"after leaving by {way} the game starts at {phone.balance()}, not {balance}")
            phone.check_no_errors()
    finally:
        phone.close()


def two_tabs(run):
    """A second tab waits while the first plays; "Play here" has the first save and stop,
    and the second goes on from there. Back again, nothing of either tab is lost."""
    first = run.phone()
    second = None
    try:
        first.open()
        first.finish_tutorial()
        first.tap_cat(10)
        second = run.phone(tab_of=first)
        second.open(running=False)
        text = wait_for("the second tab to say the game is elsewhere", lambda: second.visible_text("#elsewhere"))
        if "The game is open in another tab." not in text:
            raise TestFailure(f"the second tab says {text!r}")
        if second.page.evaluate("typeof Module") != "undefined":
            raise TestFailure("the second tab started a game though the first one plays")
        second.screenshot("5-other-tab.png")
        first.front()
        balance = first.tap_cat(5)

        second.front()
        second.tap_element("#play-here")
        second.wait_running()
        if second.balance() != balance:
            raise TestFailure(f"the tab that took over starts at {second.balance()}, not the first tab's {balance}")
        wait_for("the first tab to step back", lambda: first.visible_text("#elsewhere"))
        balance = second.tap_cat(7)
        # The first tab comes to the front: it saves nothing any more.
        first.front()
        first.set_visibility(True)
        first.set_visibility(False)

        first.tap_element("#play-here")
        first.wait_running()
        if first.balance() != balance:
            raise TestFailure(f"the first tab takes back over at {first.balance()}, not the second tab's {balance}")
        wait_for("the second tab to step back", lambda: second.visible_text("#elsewhere"))
        for tab in (first, second):
            tab.check_no_errors()
    finally:
        if second:
            second.page.close()
        first.close()


def entry_without_contents(run):
    """An IndexedDB entry of the record without its contents is left out; the other entries
    read, and the game takes the backup as it would for a missing record."""
    phone = run.phone()
    try:
        phone.open()
        phone.finish_tutorial()
        phone.tap_cat(5)
        phone.hide_and_show()
        phone.tap_cat(3)
        phone.hide_and_show()
        backup = spoil(phone, "no-contents")
        phone.open()
        if phone.balance() != backup["glbScore"] or phone.balance() == 0:
            raise TestFailure(f"the game starts at {phone.balance()}, not at the backup's {backup['glbScore']}")
        if not any("Save.json is left out" in w for w in phone.warnings()):
            raise TestFailure(f"no word of the entry left out: {phone.warnings()}")
        phone.check_no_errors()
    finally:
        phone.close()


NO_INDEXEDDB = {
    "missing": "Object.defineProperty(window, 'indexedDB', {value: undefined, configurable: true});",
    "throwing": "IDBFactory.prototype.open = function () { throw new DOMException('The operation is insecure.', "
                "'SecurityError'); };",
}


def without_indexeddb(run):
    """Without a working IndexedDB the game plays on, and the player is told that progress
    may not be kept."""
    for how, script in NO_INDEXEDDB.items():
        phone = run.phone(before_load=script)
        try:
            phone.open()
            text = wait_for(f"the notice with IndexedDB {how}", lambda: phone.visible_text("#notice"))
            if "progress may not be kept" not in text:
                raise TestFailure(f"with IndexedDB {how} the notice reads {text!r}")
            if how == "missing":
                phone.screenshot("6-storage-notice.png")
            # The game plays: a touch takes the tutorial on.
            phone.tap("Tutorial")
            wait_for("the tutorial's next step", lambda: phone.shown("TutorialText2"))
            phone.tap_element("#notice-ok")
            wait_for("the notice to go", lambda: not phone.visible_text("#notice"))
            phone.check_no_errors()
        finally:
            phone.close()


def music_after_first_touch(run):
    """The music's audio context waits for the player; a touch (its finger lifted) starts it."""
    phone = run.phone()
    try:
        phone.open()
        state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        before = phone.page.evaluate(state)
        if before == "none":
            raise TestFailure("the game opened no audio context")
        if before == "running":
            raise TestFailure("the audio context runs before any touch: this browser starts sound unasked, "
                              "so the test proves nothing")
        phone.tap("Tutorial")
        wait_for("the audio context to run after the first touch", lambda: phone.page.evaluate(state) == "running")
        phone.check_no_errors()
    finally:
        phone.close()


# Downloads are caught as they leave the page: the file's name and its text.
CATCH_DOWNLOADS = """(() => { window.caught = [];
  HTMLAnchorElement.prototype.click = function () {
    const name = this.download;
    fetch(this.href).then(r => r.text()).then(text => window.caught.push({name, text}));
  }; })()"""


def paste_import(phone, text):
    """The settings' import in the page's own dialog: `text` pasted, then "Check it"."""
    phone.tap("SettingsImport")
    wait_for("the import dialog", lambda: phone.visible_text("#purrflux-import"))
    phone.page.evaluate(f"document.getElementById('purrflux-import-text').value = {json.dumps(text)}")
    phone.tap_element("#purrflux-import-check")
    wait_for("the import window", lambda: phone.shown("ImportWindow"))


def save_in_hand(run):
    """The settings' export is offered as a download (and copied); an import pasted into the
    page's dialog is checked: a bad one refused in one line, the download loaded back, the
    game started again from it. A new game then stays new after a reload: the save set
    aside is not brought back by the page's copy of the folder."""
    phone = run.phone()
    try:
        phone.open()
        phone.finish_tutorial()
        phone.tap_cat(5)
        phone.page.evaluate(CATCH_DOWNLOADS)
        phone.tap("SettingsButton")
        wait_for("the settings", lambda: phone.shown("SettingsWindow"))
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
        if "exports" in phone.page.evaluate("Module.FS.readdir('/save/purrflux')"):
            raise TestFailure("the browser wrote the export into the save folder")
        check_drawn(png_pixels(phone.screenshot("8-exported.png")), "exported")

        paste_import(phone, "not a save")
        if phone.shown("ImportYes") or "not JSON" not in phone.text("ImportNote"):
            raise TestFailure(f"a bad paste was not refused: {phone.text('ImportNote')!r}")
        phone.tap("ImportNo")
        wait_for("the import window to close", lambda: not phone.shown("ImportWindow"))
        phone.tap("SettingsClose")
        wait_for("the settings to close", lambda: not phone.shown("SettingsWindow"))
        phone.tap_cat(1)

        phone.tap("SettingsButton")
        paste_import(phone, download["text"])
        phone.screenshot("9-import.png")
        if phone.text("ImportBalance") != "Balance: 5 PF":
            raise TestFailure(f"the import shows {phone.text('ImportBalance')!r}")
        phone.tap("ImportYes")
        wait_for("the game to start again from the import",
                 lambda: not phone.shown("SettingsWindow") and phone.balance() == 5)

        phone.tap("SettingsButton")
        phone.tap("SettingsReset")
        phone.tap("ResetYes")
        wait_for("a new game's tutorial", lambda: phone.shown("Tutorial"))
        phone.hide_and_show()
        phone.reload()
        if not phone.shown("Tutorial") or phone.balance() != 0:
            raise TestFailure(f"after a new game and a reload the game starts at {phone.balance()} PF")
        folder = phone.page.evaluate("Module.FS.readdir('/save/purrflux')")
        if not any(name.startswith("Save.json.reset-") for name in folder):
            raise TestFailure(f"the old game was not kept aside: {folder}")
        phone.check_no_errors()
    finally:
        phone.close()


def drawing_without_webgl(run):
    """Without WebGL the game draws in software over the whole canvas, and a tap on the Cats
    button where it is drawn opens the shop."""
    phone = run.phone()
    try:
        phone.open()
        phone.finish_tutorial()
        shot = png_pixels(phone.screenshot("7-without-webgl.png"))
        check_drawn(shot, "without WebGL")
        cats = phone.inspect("MenuCats")
        if not text_drawn(shot, cats["x"], cats["y"] + 30) and not text_drawn(shot, cats["x"], cats["y"]):
            raise TestFailure(f"no Cats button is drawn where taps reach it ({cats['x']:.0f}, {cats['y']:.0f})")
        # The lower right of the screen is drawn too, not left empty.
        w, h, bpp, rows = shot
        corner = {rows[y][x * bpp:x * bpp + 3] for y in range(h * 2 // 3, h, 19) for x in range(w * 2 // 3, w, 13)}
        if len(corner) < 20:
            raise TestFailure("the lower right third of the screen is empty without WebGL")
        phone.tap("MenuCats")
        wait_for("the cat shop after a tap on the drawn Cats button", lambda: phone.shown("ShopList"))
        sizes = phone.page.evaluate("[Module.canvas.width, Module.canvas.getBoundingClientRect().width]")
        print(f"web: drawing_without_webgl: the canvas is {sizes[0]} pixels wide on {sizes[1]:.0f} CSS pixels "
              f"(at {SCALE}x; {WIDTH * SCALE} with WebGL)")
        phone.check_no_errors()
    finally:
        phone.close()


def safe_area_insets(run):
    """The device's safe-area insets (a notch, a home bar) reach the game's safe area: the
    balance moves down clear of the notch."""
    at = {}
    for top in (0, 47):
        phone = run.phone()
        try:
            phone.page.call("Emulation.setSafeAreaInsetsOverride", insets={"top": top, "bottom": 34 if top else 0})
            phone.open()
            at[top] = phone.inspect("BalanceLabel")["y"]
        finally:
            phone.close()
    if not 40 <= at[47] - at[0] <= 54:
        raise TestFailure(f"with a 47 px notch the balance moves from y {at[0]:.0f} to {at[47]:.0f}")


TESTS = [leaving_keeps_every_tap, two_tabs, entry_without_contents, without_indexeddb, music_after_first_touch,
         safe_area_insets, save_in_hand]
TESTS_WITHOUT_WEBGL = [drawing_without_webgl]
