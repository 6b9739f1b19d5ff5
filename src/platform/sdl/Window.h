#pragma once
#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/sdl/Display.h"

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;
class Scene;

struct WindowOptions {
    int width = 540;
    int height = 960;
    // Report focus loss and minimising as the application pausing. A script that drives
    // the pause state itself turns this off.
    bool followFocus = true;
};

// Where a window of the asked size opens on a display whose usable area is `usable`: shrunk
// (keeping its shape) when it would not fit, and centred in that area. An empty area (no
// display known) keeps the size.
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};
WindowPlacement FitWindowToDisplay(int width, int height, const SDL_Rect& usable);

// The real, resizable window "Purrflux" with an accelerated (OpenGL) renderer. Its events
// become the scene's input: pointer presses, moves, releases and wheel turns in reference
// coordinates, the back key, pause on focus loss, quit on close.
class Window : public Display {
public:
    // Throws std::runtime_error when no window or renderer can be made.
    explicit Window(const WindowOptions& options, const FontSet& fonts);
    ~Window() override;

    void Present() override;
    bool PumpEvents(Scene& scene) override;
    // The sizes the game is told about: the drawable size in pixels and its safe area (all
    // of it on the desktop; in the browser, clear of the device's notch and rounded corners).
    void UpdateMetrics(Scene& scene) const;
    Rect SafeArea() const;
    // Where a canvas point of the scene is in window coordinates: the inverse of how
    // presses are read.
    Vec2 WindowPoint(const Scene& scene, Vec2 reference) const;
    // Set when the preferred OpenGL driver could not be had (the reason), else empty.
    const std::string& fallbackReason() const { return fallbackReason_; }

private:
    void Handle(const SDL_Event& e, Scene& scene);
    void ReportFocus(Scene& scene);

    SDL_Window* window_ = nullptr;
    WindowOptions options_;
    bool focused_ = true;
    bool minimized_ = false;
    bool reportedPause_ = false;
    bool closed_ = false;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
    std::string fallbackReason_;
};
