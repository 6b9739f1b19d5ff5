// JS library of the page's platform code. SDL's JS helpers are named here because SDL is
// built from Debian's sources rather than as an Emscripten port, which would name them
// itself: its audio needs them. ENV is filled in by Page.pre.js before main().
mergeInto(LibraryManager.library, {
  PurrfluxListenForPageHide__deps: ['$autoResumeAudioContext', '$dynCall', '$ENV'],
  PurrfluxListenForPageHide: function () {
    window.addEventListener('pagehide', function () {
      Module['_PurrfluxPageHide']();
    });
  },
});
