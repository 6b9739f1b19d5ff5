// The page's side of the platform, run inside the game's module before main():
// the save folder in IndexedDB, written back right after every save.
//
// The game keeps its data directory at $XDG_DATA_HOME/purrflux, as on the desktop; here
// XDG_DATA_HOME is /save, an IndexedDB-backed folder read in before main() starts. Every
// change under it (the save, its backup, a record moved aside, the key-value database)
// marks it changed, and the folder is written back to IndexedDB as soon as the running
// task ends: after the frame that autosaved, or right after the pause and quit reports,
// which the page's visibilitychange and pagehide events deliver.
// What the game shows, by object name (null until the game runs); the browser test's eyes.
Module['inspect'] = function (name) {
  if (!runtimeInitialized) return null;
  return JSON.parse(ccall('PurrfluxInspect', 'string', ['string'], [name]));
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var SAVE_DIR = '/save';
  var sync = { busy: false, again: false, queued: false, flushes: 0, failures: 0 };

  function flush() {
    if (sync.busy) {
      sync.again = true;
      return;
    }
    sync.busy = true;
    FS.syncfs(false, function (err) {
      sync.busy = false;
      if (err) {
        sync.failures++;
        console.warn('purrflux: the saved game could not be written to IndexedDB: ' + err);
      } else {
        sync.flushes++;
      }
      if (sync.again) {
        sync.again = false;
        flush();
      }
    });
  }

  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(SAVE_DIR + '/') !== 0 || sync.queued) return;
    sync.queued = true;
    // One write-back for all the writes of this task (temporary file, rename, backup).
    Promise.resolve().then(function () {
      sync.queued = false;
      flush();
    });
  }

  // For the page and its test: written back, and nothing waiting.
  Module['saveState'] = function () {
    return { flushes: sync.flushes, failures: sync.failures, idle: !sync.busy && !sync.again && !sync.queued };
  };

  ENV['XDG_DATA_HOME'] = SAVE_DIR;
  FS.mkdir(SAVE_DIR);
  FS.mount(IDBFS, {}, SAVE_DIR);
  addRunDependency('purrflux-save');
  FS.syncfs(true, function (err) {
    // Without IndexedDB (some private windows) the game still plays; it just forgets.
    if (err) console.warn('purrflux: no saved game could be read from IndexedDB: ' + err);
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
    removeRunDependency('purrflux-save');
  });
});
