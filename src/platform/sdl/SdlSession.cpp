#include "platform/sdl/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

#ifndef __EMSCRIPTEN__
namespace {
bool NonEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace
#endif

bool SdlSession::DisplayNamed() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's canvas
#else
    return NonEmpty("DISPLAY") || NonEmpty("WAYLAND_DISPLAY");
#endif
}

SdlSession::SdlSession(bool video) {
    // Mouse and touch stay separate: each is turned into pointer events once.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Stop signals are the game's own (they save first), not SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
        const std::string why = SDL_GetError();
        if (video) throw NoDisplayError(why);
        throw std::runtime_error("SDL could not start: " + why);
    }
    if (TTF_Init() != 0) {
        const std::string why = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("SDL_ttf could not start: " + why);
    }
    // PNG support for screenshots; SVG needs no start-up.
    IMG_Init(IMG_INIT_PNG);
}

SdlSession::~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

bool OpenUrlWithSystem(const char* url) { return SDL_OpenURL(url) == 0; }

bool SetSystemClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

std::optional<std::string> SystemClipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string copy = text;
    SDL_free(text);
    return copy;
}
