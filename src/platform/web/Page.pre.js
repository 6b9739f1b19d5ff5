// The page's side of the platform, run inside the game's module before main(): the save
// folder and the two stores that keep it.
//
// The game keeps its data directory at $XDG_DATA_HOME/purrflux, as on the desktop; here
// XDG_DATA_HOME is /save, a folder in memory filled before main() starts and kept in:
// - IndexedDB: after every change the whole folder is written back in one transaction, so
//   the database always holds one whole picture of it. Entries are read one by one at the
//   start: one that cannot be read is left out and the game's usual rules (the backup of
//   a missing or damaged record) take over.
// - a copy in localStorage, written synchronously in the very task that saved: a page that
//   goes right after saving (a reload, a link, the tab closed) keeps its last save although
//   the IndexedDB write it queued never ran.
// Each change counts one generation, written to both; the start takes the newer store, and
// IndexedDB when both are as new.
// The layout in IndexedDB is the one of Emscripten's IDBFS (database "/save", store
// FILE_DATA, one entry per path: mode, timestamp, contents), so earlier saves still load.

// What the page and the test site read of the folder's state.
var SaveFolder = {
  generation: 0,
  indexedDB: false,  // the database opened and read at the start
  flushes: 0,        // writes to IndexedDB that completed
  failures: 0,       // writes to IndexedDB that failed
  copyFailed: false, // the last copy into localStorage failed
  pending: false,    // a change not yet written back
  stopped: false,    // another tab plays now: nothing more is written from here
  writing: false,     // a write to IndexedDB under way
  idle: function () { return !this.pending && !this.writing; },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var SAVE_DIR = '/save';
  var DB_NAME = SAVE_DIR, DB_VERSION = 21, STORE = 'FILE_DATA';
  var GENERATION_KEY = 'purrflux-generation';  // an entry of its own, outside the folder's paths
  var COPY_KEY = 'purrflux-save-copy';
  var page = Module['page'] || {};
  var db = null;
  var again = false, failing = false, persistAsked = false;

  // ---- the folder in memory ----------------------------------------------------------------

  // "purrflux/Save.json" for "/save/purrflux/Save.json"; null for anything else.
  function relative(path) {
    if (typeof path !== 'string' || path.indexOf(SAVE_DIR + '/') !== 0) return null;
    var rel = path.slice(SAVE_DIR.length + 1);
    var parts = rel.split('/');
    for (var i = 0; i < parts.length; i++)
      if (parts[i] === '' || parts[i] === '.' || parts[i] === '..') return null;
    return rel;
  }

  // Every folder and file under /save, parents before children.
  function walk() {
    var dirs = [], files = [];
    (function visit(path) {
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var child = path + '/' + name;
        var stat = FS.stat(child);
        if (FS.isDir(stat.mode)) {
          dirs.push({ path: child, stat: stat });
          visit(child);
        } else if (FS.isFile(stat.mode)) {
          files.push({ path: child, stat: stat });
        }
      });
    })(SAVE_DIR);
    return { dirs: dirs, files: files };
  }

  function clearFolder() {
    var all = walk();
    all.files.forEach(function (f) { FS.unlink(f.path); });
    all.dirs.reverse().forEach(function (d) { FS.rmdir(d.path); });
  }

  function writeFile(path, bytes, mode, time) {
    var parent = path.slice(0, path.lastIndexOf('/'));
    if (parent !== SAVE_DIR) FS.mkdirTree(parent);
    FS.writeFile(path, bytes);
    if (mode !== undefined) FS.chmod(path, mode);
    if (time !== undefined) FS.utime(path, time, time);
  }

  // ---- IndexedDB ---------------------------------------------------------------------------

  function openDatabase(done) {
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) return done('this browser has no IndexedDB');
      request = indexedDB.open(DB_NAME, DB_VERSION);
    } catch (e) {
      return done(String(e));
    }
    request.onupgradeneeded = function () {
      var store = request.result.objectStoreNames.contains(STORE)
        ? request.transaction.objectStore(STORE) : request.result.createObjectStore(STORE);
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      var opened = request.result;
      // Closed under us (site data cleared, a newer version elsewhere): opened anew next time.
      opened.onclose = function () { if (db === opened) db = null; };
      opened.onversionchange = function () { opened.close(); if (db === opened) db = null; };
      done(null, opened);
    };
    request.onerror = function (e) {
      e.preventDefault();
      done(String(request.error));
    };
    request.onblocked = function () { done('the database is blocked by another page'); };
  }

  // One entry into the folder, or an exception saying why it cannot be used.
  function restoreEntry(path, entry) {
    if (!entry || typeof entry.mode !== 'number' || !(entry.timestamp instanceof Date))
      throw new Error('no mode or time');
    var time = entry.timestamp.getTime();
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path);
      FS.utime(path, time, time);
    } else if (FS.isFile(entry.mode)) {
      var contents = entry.contents;
      if (!ArrayBuffer.isView(contents)) throw new Error('no contents');
      writeFile(path, new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength), entry.mode, time);
    } else {
      throw new Error('neither a file nor a folder');
    }
  }

  // Reads the saved folder entry by entry; done(error) once all that reads is in memory.
  function readDatabase(done) {
    openDatabase(function (error, opened) {
      if (error) return done(error);
      var tx;
      try {
        tx = opened.transaction([STORE], 'readonly');
      } catch (e) {
        return done(String(e));
      }
      var store = tx.objectStore(STORE);
      var entries = {};
      store.getAllKeys().onsuccess = function (event) {
        event.target.result.forEach(function (key) {
          var request = store.get(key);
          request.onsuccess = function () { entries[key] = request.result; };
          request.onerror = function (e) {
            e.preventDefault();  // the other entries still read
            console.warn('purrflux: the saved entry ' + key + ' cannot be read: ' + request.error);
          };
        });
      };
      tx.oncomplete = function () {
        db = opened;
        var generation = entries[GENERATION_KEY];
        SaveFolder.generation = typeof generation === 'number' && isFinite(generation) ? generation : 0;
        // Parents before children: "/save/a" sorts before "/save/a/b".
        Object.keys(entries).sort().forEach(function (key) {
          if (key === GENERATION_KEY) return;
          if (relative(key) === null) return console.warn('purrflux: a saved entry outside the folder is left out: ' + key);
          try {
            restoreEntry(key, entries[key]);
          } catch (e) {
            console.warn('purrflux: the saved entry ' + key + ' is left out (' + e.message + ')');
          }
        });
        done(null);
      };
      tx.onabort = function () { done(String(tx.error || 'the read was aborted')); };
    });
  }

  // The whole folder into the database in one transaction: what it held is replaced.
  function writeDatabase(done) {
    if (!db) {
      return openDatabase(function (error, opened) {
        if (error) return done(error);
        db = opened;
        writeDatabase(done);
      });
    }
    var tx;
    try {
      tx = db.transaction([STORE], 'readwrite');
      var store = tx.objectStore(STORE);
      var all = walk();
      store.clear();
      store.put(SaveFolder.generation, GENERATION_KEY);
      all.dirs.forEach(function (d) { store.put({ timestamp: d.stat.mtime, mode: d.stat.mode }, d.path); });
      all.files.forEach(function (f) {
        store.put({ timestamp: f.stat.mtime, mode: f.stat.mode, contents: FS.readFile(f.path) }, f.path);
      });
    } catch (e) {
      db = null;  // a closed connection throws here: the next try opens a new one
      return done(String(e));
    }
    tx.oncomplete = function () { done(null); };
    tx.onabort = function () { done(String(tx.error || 'the write was aborted')); };
  }

  function writeBack() {
    // A folder that could not be read is never written over: it may hold a save after all.
    if (SaveFolder.stopped || !SaveFolder.indexedDB) return;
    if (SaveFolder.writing) {
      again = true;
      return;
    }
    SaveFolder.writing = true;
    writeDatabase(function (error) {
      if (error) {
        // Once more on a new connection: the old one may have been closed under us.
        db = null;
        return writeDatabase(finish);
      }
      finish(null);
    });
    function finish(error) {
      SaveFolder.writing = false;
      if (error) {
        SaveFolder.failures++;
        console.warn('purrflux: the saved game could not be written to IndexedDB: ' + error);
        if (!failing && page.storageFailed) page.storageFailed('write');
        failing = true;
      } else {
        SaveFolder.flushes++;
        failing = false;
      }
      if (again) {
        again = false;
        writeBack();
      }
    }
  }

  // ---- the copy in localStorage --------------------------------------------------------------

  function bytesToString(bytes) {
    var parts = [];
    for (var i = 0; i < bytes.length; i += 8192)
      parts.push(String.fromCharCode.apply(null, bytes.subarray(i, i + 8192)));
    return parts.join('');
  }

  function stringToBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 255;
    return bytes;
  }

  function writeCopy() {
    var all = walk();
    function copy(leaveOutAside) {
      var files = {};
      all.files.forEach(function (f) {
        // Records moved aside are the first to go when the copy is too big.
        if (!leaveOutAside || f.path.indexOf('.corrupt-') < 0) files[relative(f.path)] = bytesToString(FS.readFile(f.path));
      });
      return JSON.stringify({
        generation: SaveFolder.generation,
        partial: leaveOutAside,
        dirs: all.dirs.map(function (d) { return relative(d.path); }),
        files: files,
      });
    }
    try {
      try {
        localStorage.setItem(COPY_KEY, copy(false));
      } catch (e) {
        localStorage.setItem(COPY_KEY, copy(true));
      }
      SaveFolder.copyFailed = false;
    } catch (e) {
      if (!SaveFolder.copyFailed) {
        console.warn('purrflux: no copy of the saved game in localStorage: ' + e);
        // Without IndexedDB the copy was all there was.
        if (!SaveFolder.indexedDB && page.storageFailed) page.storageFailed('write');
      }
      SaveFolder.copyFailed = true;
    }
  }

  function readCopy() {
    try {
      var copy = JSON.parse(localStorage.getItem(COPY_KEY) || 'null');
      if (copy && typeof copy.generation === 'number' && Array.isArray(copy.dirs) &&
          copy.files && typeof copy.files === 'object') return copy;
    } catch (e) {
      console.warn('purrflux: the copy of the saved game in localStorage cannot be read: ' + e);
    }
    return null;
  }

  function restoreCopy(copy) {
    if (!copy.partial) clearFolder();
    copy.dirs.forEach(function (rel) { if (relative(SAVE_DIR + '/' + rel) !== null) FS.mkdirTree(SAVE_DIR + '/' + rel); });
    Object.keys(copy.files).forEach(function (rel) {
      if (relative(SAVE_DIR + '/' + rel) === null || typeof copy.files[rel] !== 'string') return;
      writeFile(SAVE_DIR + '/' + rel, stringToBytes(copy.files[rel]));
    });
    SaveFolder.generation = copy.generation;
  }

  // Storage that lasts: asked for once the player has something to lose, a bought cat.
  function askToPersist() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    try {
      var record = JSON.parse(FS.readFile(SAVE_DIR + '/purrflux/Save.json', { encoding: 'utf8' }));
      if (!Array.isArray(record.levelCat) || !record.levelCat.some(function (level) { return level > 0; })) return;
    } catch (e) {
      return;
    }
    persistAsked = true;
    navigator.storage.persist().catch(function () {});
  }

  // ---- changes -----------------------------------------------------------------------------

  // After the task that changed the folder (a save writes a temporary file, renames it and
  // keeps a backup): one new generation, the copy at once, the database soon after.
  function changed(path) {
    if (relative(path) === null || SaveFolder.pending || SaveFolder.stopped) return;
    SaveFolder.pending = true;
    Promise.resolve().then(function () {
      SaveFolder.pending = false;
      if (SaveFolder.stopped) return;
      SaveFolder.generation++;
      writeCopy();
      writeBack();
      askToPersist();
    });
  }

  // This Emscripten's FS.rename keeps a file it renames over in its table of names, under a
  // newer one of the same name: once that one is renamed away (a save set aside for a new
  // game, a damaged record kept aside), the name finds the replaced file again, an older
  // save, though the folder no longer lists it. The replaced file leaves the table here.
  function forgetReplacedFiles() {
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var replaced = null, moved = null;
      try {
        replaced = FS.lookupPath(to).node;
        moved = FS.lookupPath(from).node;
      } catch (e) {
        // nothing there to replace; the rename says what else is wrong
      }
      var result = rename.apply(FS, arguments);
      if (replaced && replaced !== moved) FS.hashRemoveNode(replaced);
      return result;
    };
  }

  function watchChanges() {
    // The C library reaches the files through these; each change under the folder is noted.
    function watch(name, pathsOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        pathsOf.apply(null, arguments).forEach(changed);
        return result;
      };
    }
    function absolute(path) {
      return typeof path === 'string' ? PATH_FS.resolve(path) : '';
    }
    watch('write', function (stream) { return [stream.path]; });
    watch('rename', function (from, to) { return [absolute(from), absolute(to)]; });
    watch('unlink', function (path) { return [absolute(path)]; });
    watch('rmdir', function (path) { return [absolute(path)]; });
    watch('mkdir', function (path) { return [absolute(path)]; });
    watch('truncate', function (path) { return [absolute(path)]; });
    watch('ftruncate', function (fd) { var s = FS.getStream(fd); return [s ? s.path : '']; });
  }

  // Another tab plays from now on: whatever this page still holds is not written.
  Module['stopSaving'] = function () { SaveFolder.stopped = true; };
  // Resolves once what this page saved is in IndexedDB (or could not be written there).
  Module['savedToDatabase'] = function () {
    return new Promise(function (resolve) {
      (function check() {
        if (SaveFolder.idle() || !SaveFolder.indexedDB) resolve();
        else setTimeout(check, 20);
      })();
    });
  };

  ENV['XDG_DATA_HOME'] = SAVE_DIR;
  forgetReplacedFiles();
  FS.mkdir(SAVE_DIR);
  addRunDependency('purrflux-save');
  readDatabase(function (error) {
    SaveFolder.indexedDB = !error;
    if (error) {
      console.warn('purrflux: no saved game could be read from IndexedDB: ' + error);
      if (page.storageFailed) page.storageFailed('read');
    }
    var copy = readCopy();
    var fromCopy = copy && copy.generation > SaveFolder.generation;
    if (fromCopy) restoreCopy(copy);
    watchChanges();
    // The newer copy goes to the database before anything else happens.
    if (fromCopy && SaveFolder.indexedDB) writeBack();
    removeRunDependency('purrflux-save');
  });
});
