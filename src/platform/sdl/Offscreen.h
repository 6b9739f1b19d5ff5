#pragma once
#include "platform/sdl/Display.h"

struct SDL_Surface;

// Frames drawn into memory by SDL's software renderer: no window, no display needed.
class Offscreen : public Display {
public:
    // Throws std::runtime_error when the image or renderer cannot be made.
    Offscreen(int width, int height, const FontSet& fonts);
    ~Offscreen() override;

    // The drawn image (ARGB8888), for tests.
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
};
