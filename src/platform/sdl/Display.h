#pragma once
#include <memory>
#include <string>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Renderer;
class Scene;
class SceneRenderer;

// Where frames are drawn: a real window or an image in memory. Both draw with the same
// SceneRenderer and can write what they show to a PNG file.
class Display {
public:
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Draws the scene into the back buffer (not yet shown).
    void Draw(const Scene& scene);
    // Shows the back buffer; nothing to do in memory.
    virtual void Present() {}
    // Writes the back buffer (call after Draw) as PNG. Throws std::runtime_error.
    void SaveScreenshot(const std::string& path);
    // Feeds pending window events to the scene; false once the window was asked to close.
    virtual bool PumpEvents(Scene& /*scene*/) { return true; }

    int width() const;
    int height() const;
    const Letterbox& letterbox() const;
    SceneRenderer& sceneRenderer() { return *scene_renderer_; }
    // The SDL render driver in use ("opengl", "software", ...).
    std::string driverName() const;

protected:
    Display();
    // Takes the renderer over (destroying it if the drawing caches cannot be made).
    void Attach(SDL_Renderer* renderer, const FontSet& fonts);
    void DestroyRenderer();
    SDL_Renderer* renderer_ = nullptr;

private:
    std::unique_ptr<SceneRenderer> scene_renderer_;
};

// Saves the renderer's current output as PNG; throws std::runtime_error naming the file.
void SaveRendererPng(SDL_Renderer* renderer, const std::string& path);
