// Linked into the test site only (build/web/test-site, see cmake/Web.cmake), never into the
// release page: the browser test's eyes on what the game shows and on its saves.

// What the game shows, by object name (null until the game runs).
Module['inspect'] = function (name) {
  if (!runtimeInitialized) return null;
  return JSON.parse(ccall('PurrfluxInspect', 'string', ['string'], [name]));
};

// Where the save folder's stores stand (Page.pre.js).
Module['saveState'] = function () {
  return {
    generation: SaveFolder.generation, indexedDB: SaveFolder.indexedDB, flushes: SaveFolder.flushes,
    failures: SaveFolder.failures, copyFailed: SaveFolder.copyFailed, idle: SaveFolder.idle(),
  };
};
