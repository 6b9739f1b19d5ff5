/*
 * Puts a software renderer on an in-memory ARGB8888 surface and hands it to Attach with the fonts;
 * the surface stays owned here and is freed after the renderer.
 */
#include "platform/sdl/Offscreen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

Offscreen::Offscreen(int width, int height, const FontSet& fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) throw std::runtime_error(std::string("cannot make the offscreen image: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer) {
        const std::string why = SDL_GetError();
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        throw std::runtime_error("cannot make the software renderer: " + why);
    }
    // The destructor does not run when a constructor throws, so the surface is freed here before
    // the exception goes on.
    try {
        Attach(renderer, fonts);
    } catch (...) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        throw;
    }
}

Offscreen::~Offscreen() {
    // The renderer draws into the surface: it and its textures go first.
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}
