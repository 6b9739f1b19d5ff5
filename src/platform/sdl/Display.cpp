/*
 * Owns an SDL renderer together with the SceneRenderer that draws through it, and writes its
 * output to PNG. A derived class hands the renderer over with Attach, and drawing, sizes and the
 * letterbox depend on that having happened. The size is asked of SDL for each Draw, so a resized
 * output is picked up by the next frame.
 */
#include "platform/sdl/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/sdl/SceneRenderer.h"

Display::Display() = default;

// This runs after the derived part is gone, so a derived class that owns the renderer's window or
// surface has to call DestroyRenderer in its own destructor first. The second call then finds both
// pointers null and does nothing.
Display::~Display() { DestroyRenderer(); }

void Display::DestroyRenderer() {
    // Textures go before the renderer that made them.
    scene_renderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void Display::Attach(SDL_Renderer* renderer, const FontSet& fonts) {
    try {
        scene_renderer_ = std::make_unique<SceneRenderer>(renderer, fonts);
    } catch (...) {
        // renderer_ is not set yet, so the destructor will not destroy this renderer a second
        // time.
        SDL_DestroyRenderer(renderer);
        throw;
    }
    renderer_ = renderer;
}

int Display::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Display::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

const Letterbox& Display::letterbox() const { return scene_renderer_->letterbox(); }

std::string Display::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void Display::Draw(const Scene& scene) { scene_renderer_->Draw(scene, width(), height()); }

void Display::SaveScreenshot(const std::string& path) { SaveRendererPng(renderer_, path); }

void SaveRendererPng(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        throw std::runtime_error("cannot write screenshot " + path + ": " + SDL_GetError());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error("cannot write screenshot " + path + ": " + SDL_GetError());
    // Errors are kept as text instead of thrown on the spot, so that the surface is freed on every
    // path below.
    std::string error;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0)
        error = SDL_GetError();
    // What is shown is opaque, whatever the read-back left in the alpha channel.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (error.empty()) {
        auto* px = static_cast<Uint32*>(surface->pixels);
        // The pitch is in bytes and can exceed four times the width, so rows are stepped by pitch
        // / 4 pixels. The OR sets alpha alone: 0x00336699 becomes 0xff336699.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * (surface->pitch / 4) + x] |= 0xff000000u;
        if (IMG_SavePNG(surface, path.c_str()) != 0) error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    if (!error.empty()) throw std::runtime_error("cannot write screenshot " + path + ": " + error);
}
