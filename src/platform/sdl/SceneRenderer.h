#pragma once
#include <memory>

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Renderer;
class Scene;
class GameObject;
class Image;
class Label;
class PictureCache;
class TextCache;
struct ResolvedLayout;

// Draws a scene's tree into an SDL renderer: tree order, group alpha, layout scale, button
// tints, clipping ancestors, texture-coordinate rectangles; the 720x1280 reference screen
// letterboxed into the output.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const FontSet& fonts);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the output and draws the scene; the caller presents or reads it back.
    void Draw(const Scene& scene, int outputWidth, int outputHeight);
    const Letterbox& letterbox() const { return box_; }
    TextCache& texts() { return *texts_; }
    PictureCache& pictures() { return *pictures_; }

private:
    void DrawImage(const Scene& scene, const GameObject& o, const Image& image,
                   const ResolvedLayout& layout, float alpha);
    void DrawLabel(const Label& label, const ResolvedLayout& layout, float alpha);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    Letterbox box_;
};
