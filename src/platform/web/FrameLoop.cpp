#include "platform/FrameLoop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

// The browser calls a frame before each repaint; a hidden page gets none. The page's
// visibility is the application's pause state and its pagehide (or freeze) is the quit
// report: both arrive as page events, outside any frame, so they are handled as they come.
// Page.lib.js:
extern "C" void PurrfluxListenForPageHide();
extern "C" void PurrfluxFirstFrame();
extern "C" void PurrfluxSetPageLanguage(const char* code);

namespace {
FrameLoopCalls* g_calls = nullptr;  // for the life of the page
double g_lastMs = 0.0;
bool g_stopped = false;
bool g_drawn = false;
std::string g_language;

void StopFrames() {
    g_stopped = true;
    emscripten_cancel_main_loop();
}

void Stop(const char* why) {
    StopFrames();
    std::fprintf(stderr, "purrflux: %s\n", why);
    EM_ASM(
        {
            if (Module['showFailure']) Module['showFailure'](UTF8ToString($0));
        },
        why);
}

// What main() does on the desktop for a failure in the game: report it and stop.
template <class F>
void Guarded(F&& f) {
    if (g_stopped) return;
    try {
        f();
    } catch (const std::exception& e) {
        Stop(e.what());
    } catch (...) {
        Stop("stopped by an unknown error");
    }
}

void Frame() {
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - g_lastMs) / 1000.0, 0.0, kMaxFrameSeconds);
    g_lastMs = now;
    Guarded([dt] {
        if (!g_calls->frame(dt)) StopFrames();
    });
    if (g_stopped) return;
    if (!g_drawn) {
        g_drawn = true;
        PurrfluxFirstFrame();
    }
    // The page's lang follows the game's language (screen readers, the browser's translation).
    if (g_calls->languageCode) {
        std::string code = g_calls->languageCode();
        if (code != g_language) {
            g_language = std::move(code);
            PurrfluxSetPageLanguage(g_language.c_str());
        }
    }
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    const bool hidden = e->hidden != 0;
    Guarded([hidden] {
        if (g_calls->pause) g_calls->pause(hidden);
    });
    // Frames stopped while hidden; the first one back must not count the time away.
    g_lastMs = emscripten_get_now();
    return EM_FALSE;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void PurrfluxPageHide() {
    if (!g_calls) return;
    Guarded([] {
        if (g_calls->quit) g_calls->quit();
    });
}

// Another tab takes the game over: this one saves (unless its lock was taken without
// asking, when the other tab may be reading the save already) and stops for good.
extern "C" EMSCRIPTEN_KEEPALIVE void PurrfluxStopForOtherTab(int save) {
    if (!g_calls) return;
    if (save)
        Guarded([] {
            if (g_calls->quit) g_calls->quit();
        });
    StopFrames();
}

// For the browser test only: exported by the test site's link (cmake/Web.cmake), absent
// from the release page.
extern "C" const char* PurrfluxInspect(const char* name) {
    static std::string answer;
    answer = "null";
    if (!g_calls) return answer.c_str();
    Guarded([name] {
        if (g_calls->inspect) answer = g_calls->inspect(name);
    });
    return answer.c_str();
}

void RunFrameLoop(FrameLoopCalls calls) {
    g_calls = new FrameLoopCalls(std::move(calls));
    g_lastMs = emscripten_get_now();
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibilityChange);
    PurrfluxListenForPageHide();
    // 0: at the display's rate (requestAnimationFrame); 1: main() ends here, its stack gone.
    emscripten_set_main_loop(&Frame, 0, 1);
}
