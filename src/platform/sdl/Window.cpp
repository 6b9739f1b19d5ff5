/*
 * Opens the game's window with an SDL renderer and turns SDL events into scene input. The
 * constructor places the window on the first display, tries renderers from the preferred driver
 * down to software, and hands the result to Attach. After that PumpEvents drains the SDL queue
 * through Handle, which maps positions from window coordinates to the canvas's reference
 * coordinates and queues pointer and back-key input on the scene. Size changes pass through
 * UpdateMetrics into the scene's metrics, whose canvas size the pointer mapping reads again for
 * each event. Focus and minimize events meet in ReportFocus, which tells the scene only about
 * changes of the combined pause state.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Scene.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/PageSafeArea.h"
#endif

namespace {
// Says only that this SDL build includes the driver; creating a renderer with it can still fail,
// so the constructor checks that separately.
bool HasDriver(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcmp(info.name, name) == 0) return true;
    }
    return false;
}
}  // namespace

// An oversized window gets one scale for both sides, the smaller of the two ratios. A 1000x2000
// request with 1920x1000 usable at (0, 40) gives k = min(1.92, 0.5) = 0.5, so 500x1000 placed at
// (710, 40). A window that fits keeps its size, and an empty usable area means no limit.
WindowPlacement FitWindowToDisplay(int width, int height, const SDL_Rect& usable) {
    WindowPlacement p;
    p.width = std::max(width, 1);
    p.height = std::max(height, 1);
    if (usable.w > 0 && usable.h > 0 && (p.width > usable.w || p.height > usable.h)) {
        // Shrunk as a whole, so the game keeps the shape it was asked for.
        const double k = std::min(static_cast<double>(usable.w) / p.width, static_cast<double>(usable.h) / p.height);
        // Rounding down keeps the result inside the usable area, and the floor of 1 saves a very
        // flat shape: 4000x1 scaled by 0.48 would otherwise end with height 0.
        p.width = std::max(1, static_cast<int>(std::floor(p.width * k)));
        p.height = std::max(1, static_cast<int>(std::floor(p.height * k)));
    }
    // With an empty usable area this yields minus half the window's size, which is no real
    // position; the constructor then passes SDL_WINDOWPOS_CENTERED instead.
    p.x = usable.x + (usable.w - p.width) / 2;
    p.y = usable.y + (usable.h - p.height) / 2;
    if (usable.w > 0 && usable.h > 0) {
        p.x = std::max(p.x, usable.x);
        p.y = std::max(p.y, usable.y);
    }
    return p;
}

Window::Window(const WindowOptions& options, const FontSet& fonts) : options_(options) {
    // A window larger than the display would open partly off screen: it opens shrunk to
    // the display's usable area (without panels and docks), centred in it.
    SDL_Rect usable{0, 0, 0, 0};
    // A failed query is treated as an empty area, so the window keeps its requested size and SDL
    // centres it.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
    const WindowPlacement place = FitWindowToDisplay(options.width, options.height, usable);
    const int x = usable.w > 0 ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = usable.h > 0 ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ =
        SDL_CreateWindow("Purrflux", x, y, place.width, place.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    SDL_Renderer* renderer = nullptr;
#ifdef __EMSCRIPTEN__
    const char* preferred = "opengles2";  // WebGL
#else
    const char* preferred = "opengl";
#endif
    if (HasDriver(preferred)) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, preferred);
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Keeps why the preferred driver was not used; the later attempts leave this text alone
        // even when they succeed.
        if (!renderer) fallbackReason_ = SDL_GetError();
    } else {
        fallbackReason_ = std::string("SDL has no ") + preferred + " render driver";
    }
    if (!renderer) {
#ifdef __EMSCRIPTEN__
        // Without WebGL the page draws in software into a canvas of the window's CSS size;
        // at device pixels the picture would fill only a corner of it. The window is opened
        // again at CSS pixels, and the browser stretches the canvas over the page.
        SDL_DestroyWindow(window_);
        window_ = SDL_CreateWindow("Purrflux", x, y, place.width, place.height, SDL_WINDOW_RESIZABLE);
        if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
#endif
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
        // Acceleration is no longer demanded, so a software driver qualifies too; the last attempt
        // below also gives up vsync.
        renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    }
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // The error text is copied before the window is destroyed, because further SDL calls may
        // overwrite it.
        const std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw std::runtime_error("cannot make a renderer for the window: " + why);
    }
    try {
        Attach(renderer, fonts);
    } catch (...) {
        // A constructor that throws never reaches ~Window, so the window has to be released here
        // before the exception goes on.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        throw;
    }
}

Window::~Window() {
    // The renderer draws into the window, so it goes first.
    DestroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

Rect Window::SafeArea() const {
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
#ifdef __EMSCRIPTEN__
    return PageSafeArea(w, h);
#else
    return Rect{0, 0, w, h};
#endif
}

void Window::UpdateMetrics(Scene& scene) const {
    ScreenMetrics& m = scene.metrics();
    m.widthPixels = static_cast<float>(width());
    m.heightPixels = static_cast<float>(height());
    m.safeArea = SafeArea();
}

// The reverse of the mapping in Handle: a reference point becomes window coordinates, not drawable
// pixels, so the fit uses SDL_GetWindowSize here as well.
Vec2 Window::WindowPoint(const Scene& scene, Vec2 reference) const {
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    return Letterbox::Fit(static_cast<float>(winW), static_cast<float>(winH), scene.metrics().CanvasSize())
        .ToOutput(reference);
}

// A close request does not cut the loop short: the events queued behind it are still handled
// before false is returned.
bool Window::PumpEvents(Scene& scene) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, scene);
    return !closed_;
}

void Window::ReportFocus(Scene& scene) {
#ifdef __EMSCRIPTEN__
    // A page that loses the keyboard focus is still on screen; the page's visibility is the
    // pause report there (see web/FrameLoop.cpp).
    return;
#endif
    // Either condition alone pauses. Minimizing can send both a focus loss and a minimize event;
    // the second finds the state already reported and stays silent. A window restored without
    // focus remains paused until focus returns.
    const bool paused = !focused_ || minimized_;
    if (!options_.followFocus || paused == reportedPause_) return;
    reportedPause_ = paused;
    scene.ReportPause(paused);
}

void Window::Handle(const SDL_Event& e, Scene& scene) {
    int winW = 1, winH = 1;
    SDL_GetWindowSize(window_, &winW, &winH);
    // Pointer positions come in window coordinates, which may differ from drawable pixels.
    const Letterbox input =
        Letterbox::Fit(static_cast<float>(winW), static_cast<float>(winH), scene.metrics().CanvasSize());
    auto at = [&](float x, float y) { return input.ToReference({x, y}); };

    switch (e.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    ReportFocus(scene);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    ReportFocus(scene);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized_ = true;
                    ReportFocus(scene);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    ReportFocus(scene);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateMetrics(scene); break;
                default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL synthesizes from touches are dropped here and below, since the
            // finger cases already queue those touches.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            scene.input().QueuePointer({PointerEvent::Kind::Down, at(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering queues nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            scene.input().QueuePointer({PointerEvent::Kind::Move, at(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            // An Up is queued only after a Down was seen here, so a release whose press went
            // elsewhere does not reach the scene.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            scene.input().QueuePointer({PointerEvent::Kind::Up, at(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // preciseY can hold fractions of a step, as from a touchpad. A flipped direction means
            // the sign is reversed, so 1.5 becomes -1.5.
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            PointerEvent wheel{PointerEvent::Kind::Wheel, at(static_cast<float>(mx), static_cast<float>(my))};
            wheel.wheel = steps;
            scene.input().QueuePointer(wheel);
            break;
        }
        // One finger at a time acts as the pointer; touch positions are fractions of the window.
        case SDL_FINGERDOWN:
            // Further fingers are ignored until the tracked one lifts, and one already resting
            // then does not take over; it must touch down anew. A touch at x = 0.25 in an 800-wide
            // window maps from 200.
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            scene.input().QueuePointer({PointerEvent::Kind::Down, at(e.tfinger.x * winW, e.tfinger.y * winH)});
            break;
        case SDL_FINGERMOTION:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            scene.input().QueuePointer({PointerEvent::Kind::Move, at(e.tfinger.x * winW, e.tfinger.y * winH)});
            break;
        case SDL_FINGERUP:
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            scene.input().QueuePointer({PointerEvent::Kind::Up, at(e.tfinger.x * winW, e.tfinger.y * winH)});
            break;
        case SDL_KEYDOWN:
            // Holding the key down counts as a single press.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) scene.input().QueueBackKey();
            break;
        default: break;
    }
}
