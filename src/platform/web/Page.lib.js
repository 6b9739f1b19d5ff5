// JS library of the page's platform code: what the C++ side asks of the page (index.html
// provides Module.page). SDL's JS helpers are named here because SDL is built from
// Debian's sources rather than as an Emscripten port, which would name them itself: its
// audio needs them. ENV is filled in by Page.pre.js before main().
mergeInto(LibraryManager.library, {
  PurrfluxListenForPageHide__deps: ['$autoResumeAudioContext', '$dynCall', '$ENV'],
  PurrfluxListenForPageHide: function () {
    // Leaving (a reload, a link, the tab closed) and being frozen in the background both
    // save: either may be the last the page hears.
    ['pagehide', 'freeze'].forEach(function (type) {
      (type === 'freeze' ? document : window).addEventListener(type, function () {
        Module['_PurrfluxPageHide']();
      });
    });
  },

  // The first frame is drawn: the loading cover goes.
  PurrfluxFirstFrame: function () {
    if (Module['page'] && Module['page'].firstFrame) Module['page'].firstFrame();
  },

  PurrfluxSetPageLanguage: function (code) {
    var lang = UTF8ToString(code);
    if (lang && document.documentElement.lang !== lang) document.documentElement.lang = lang;
  },

  // env(safe-area-inset-*) as the page's #safe-area element measures them.
  PurrfluxSafeAreaInsets: function (out) {
    var probe = document.getElementById('safe-area');
    if (!probe) return;
    var style = getComputedStyle(probe);
    ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'].forEach(function (side, i) {
      var v = parseFloat(style[side]);
      HEAPF32[(out >> 2) + i] = isFinite(v) && v > 0 ? v : 0;
    });
  },

  PurrfluxCanvasCssWidth: function () {
    return Module['canvas'] ? Module['canvas'].getBoundingClientRect().width : 0;
  },
});
