// The page's side of a saved game in the player's hands (see PageHandOver.cpp): an export
// is offered as a download and copied to the clipboard; an import comes from a chosen file or
// pasted text, in a small dialog over the game, whose answer goes back to the game through
// Module._PurrfluxImportAnswer. Whatever the player gives is only handed on: the game checks
// it as it checks its own save.
mergeInto(LibraryManager.library, {
  // 1: the download was offered; 2: copying to the clipboard was started too.
  PurrfluxOfferDownload: function (namePtr, textPtr) {
    var name = UTF8ToString(namePtr), text = UTF8ToString(textPtr), done = 0;
    try {
      var url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
      var link = document.createElement('a');
      link.href = url;
      link.download = name;  // a name the game made, never one from outside
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      document.body.removeChild(link);
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      done = 1;
    } catch (e) {
      console.warn('purrflux: the export could not be offered as a download: ' + e);
    }
    // Only a secure page may write to the clipboard, within the press that asked.
    if (window.isSecureContext && navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(function (e) { console.warn('purrflux: not copied: ' + e); });
      done |= 2;
    }
    return done;
  },

  PurrfluxAskForImport__deps: ['malloc'],
  PurrfluxAskForImport: function (titlePtr, hintPtr, checkPtr, cancelPtr) {
    // A file larger than any saved game is read only far enough for the game to refuse it.
    var MAX_BYTES = 1 << 20;
    if (document.getElementById('purrflux-import')) return 0;
    var dialog = document.createElement('div');
    dialog.id = 'purrflux-import';
    dialog.setAttribute('role', 'dialog');
    dialog.style.cssText = 'position:fixed;inset:0;z-index:20;display:flex;align-items:center;' +
      'justify-content:center;background:rgba(46,26,13,.55);font:16px sans-serif;color:#5A3A22';
    var card = document.createElement('div');
    card.style.cssText = 'background:#FFF6E6;border:3px solid #E39A4F;border-radius:18px;padding:18px;' +
      'width:min(86vw,420px);box-sizing:border-box;display:flex;flex-direction:column;gap:12px';
    var title = document.createElement('div');
    title.textContent = UTF8ToString(titlePtr);
    title.style.cssText = 'font-weight:bold;font-size:20px;text-align:center';
    var file = document.createElement('input');
    file.type = 'file';
    file.accept = '.json,application/json,text/plain';
    var text = document.createElement('textarea');
    text.id = 'purrflux-import-text';
    text.placeholder = UTF8ToString(hintPtr);
    text.rows = 5;
    text.style.cssText = 'width:100%;box-sizing:border-box;font:13px monospace;border-radius:8px';
    var buttons = document.createElement('div');
    buttons.style.cssText = 'display:flex;gap:10px;justify-content:center';
    function button(caption, fill, colour) {
      var b = document.createElement('button');
      b.textContent = caption;
      b.style.cssText = 'font:bold 16px sans-serif;padding:10px 18px;border-radius:22px;border:2px solid #E39A4F;' +
        'background:' + fill + ';color:' + colour;
      buttons.appendChild(b);
      return b;
    }
    var check = button(UTF8ToString(checkPtr), '#F28C28', '#3D2410');
    var cancel = button(UTF8ToString(cancelPtr), '#FFFFFF', '#6E4F36');
    check.id = 'purrflux-import-check';
    cancel.id = 'purrflux-import-cancel';
    card.appendChild(title);
    card.appendChild(file);
    card.appendChild(text);
    card.appendChild(buttons);
    dialog.appendChild(card);
    // Typing and pasting here are the dialog's: the game's keyboard listens on the window.
    ['keydown', 'keyup', 'keypress'].forEach(function (kind) {
      dialog.addEventListener(kind, function (e) { e.stopPropagation(); });
    });
    // The text in memory of the game's, which the game frees.
    function answer(value) {
      if (!dialog.parentNode) return;
      document.body.removeChild(dialog);
      var copy = 0;
      if (value) {
        var size = lengthBytesUTF8(value) + 1;
        copy = _malloc(size);
        stringToUTF8(value, copy, size);
      }
      Module['_PurrfluxImportAnswer'](copy);
    }
    file.addEventListener('change', function () {
      var chosen = file.files && file.files[0];
      if (!chosen) return;
      var reader = new FileReader();
      reader.onload = function () { answer(String(reader.result)); };
      reader.onerror = function () { answer(' '); };  // unreadable: the game says it is no save
      reader.readAsText(chosen.slice(0, MAX_BYTES + 1));
    });
    check.addEventListener('click', function () { answer(text.value); });
    cancel.addEventListener('click', function () { answer(''); });
    document.body.appendChild(dialog);
    text.focus();
    return 1;
  },
});
