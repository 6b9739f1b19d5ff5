#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/Tiling.h"

struct SDL_Renderer;
struct SDL_Texture;
class Scene;
class Button;
class Canvas;
class GameObject;
class Image;
class Label;
class PictureCache;
class TextCache;
struct ResolvedLayout;

// Draws a scene's tree into an SDL renderer: tree order, group alpha, layout scale, button
// tints, clipping ancestors, texture-coordinate rectangles; the canvas fitted into the
// output, with only the objects marked for it drawn beyond the canvas.
//
// An object that is partly see-through and has children fades as one picture: its subtree
// is drawn into a layer at full opacity and the layer is laid over the screen at the
// object's alpha, so a fading card never shows the scene through its own contents.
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
    // How many layers the last Draw composed (the tests check a fading card used one).
    int layersDrawn() const { return layersDrawn_; }

private:
    // Where drawing may reach: on the canvas, or beyond it for objects marked so; both
    // narrowed by clipping ancestors. Output pixels, top-left origin.
    struct Clip {
        Rect onCanvas;
        Rect beyond;
        bool drawsBeyond = false;
        const Rect& Active() const { return drawsBeyond ? beyond : onCanvas; }
    };
    struct Layer {
        SDL_Texture* target = nullptr;
        SDL_Texture* staging = nullptr;  // un-premultiplied copy, where blending cannot do it
        int width = 0, height = 0;
    };

    // One object of the tree, in drawing order, with what drawing it needs; made again when
    // the tree changes (Scene::structureRevision), so a frame looks nothing up.
    struct Node {
        const GameObject* object = nullptr;
        const Image* image = nullptr;
        const Label* label = nullptr;
        const Button* button = nullptr;
        const Canvas* canvas = nullptr;
        std::uint32_t end = 0;  // index after the last node of its subtree
    };
    // What a picture's drawing found out the last time, kept while it names the same file.
    struct PictureMemo {
        std::string picture;
        std::string path;
        std::optional<Vec2> native;
    };

    void Index(const Scene& scene);
    // Draws node `index` and its subtree; each layout is worked out from its parent's, as
    // GameObject::Layout would.
    void DrawTree(const Scene& scene, std::uint32_t index, float alpha, Clip clip, const ResolvedLayout* parent);
    void DrawOwn(const Scene& scene, const Node& node, float alpha, const Rect& clip, const ResolvedLayout& layout);
    // Culls, looks up the texture, lays out its tiles (PlanTiles) and copies them.
    void DrawImage(const Scene& scene, const Node& node, const ResolvedLayout& layout, float alpha, const Rect& clip);
    // What the image's picture file is, looked up again only when it names another.
    const PictureMemo& Memo(const Scene& scene, const Image& image);
    void DrawLabel(const Label& label, const ResolvedLayout& layout, float alpha);
    // Layers nest; false when the renderer cannot draw into textures.
    bool BeginLayer();
    void EndLayer(float alpha);
    void NoteDrawn(const Rect& outputRect, const Rect& clip);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    Letterbox box_;
    std::vector<Layer> layers_;      // by nesting depth, kept between frames
    std::vector<Rect> layerBounds_;  // what each open layer has drawn, output pixels
    int depth_ = 0;
    int layersDrawn_ = 0;
    int premultipliedBlend_ = 0;  // an SDL_BlendMode, or 0 when unsupported
    bool blendProbed_ = false;
    std::vector<unsigned char> readBack_;
    const Scene* indexed_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<Node> nodes_;
    std::unordered_map<const Image*, PictureMemo> memos_;
    std::vector<TilePiece> pieces_;  // the picture being drawn, in a kept buffer
};
