#pragma once
#include <optional>
#include <stdexcept>
#include <string>

// SDL, SDL_ttf and SDL_image for the life of the program. With `video` false only what
// drawing into memory needs is started, so it runs on a machine without a display.
class SdlSession {
public:
    // Throws NoDisplayError when the video subsystem cannot start, std::runtime_error
    // for anything else.
    explicit SdlSession(bool video);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // True when a display server is named in the environment (DISPLAY or WAYLAND_DISPLAY);
    // always in the browser.
    static bool DisplayNamed();
};

class NoDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opens a URL with the program registered for it (no shell involved); false on failure.
bool OpenUrlWithSystem(const char* url);

// The system clipboard (needs the video subsystem): puts text on it, false on failure; the
// text on it, nullopt when it holds none.
bool SetSystemClipboardText(const std::string& text);
std::optional<std::string> SystemClipboardText();
