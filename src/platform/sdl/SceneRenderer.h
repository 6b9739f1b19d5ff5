#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Image.h"
#include "platform/LayoutRect.h"

#include "platform/sdl/Fonts.h"
#include "platform/sdl/Letterbox.h"

struct SDL_Renderer;
class Scene;
class Button;
class Canvas;
class GameObject;
class Label;
class PictureCache;
class TextCache;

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
    // One object of the tree, in drawing order, with what drawing it needs; made again when
    // the tree changes (Scene::structureRevision), so a frame looks nothing up.
    struct Node {
        const GameObject* object = nullptr;
        const Image* image = nullptr;
        const Label* label = nullptr;
        const Button* button = nullptr;
        const Canvas* canvas = nullptr;
        std::uint32_t parent = 0;  // index of the parent's node (the root's own index)
        std::uint32_t end = 0;     // index after the last node of its subtree
    };
    // What a picture's drawing found out the last time, kept while it names the same file.
    struct PictureMemo {
        std::string picture;
        std::string path;
        std::optional<Vec2> native;
    };
    void Index(const Scene& scene);
    void DrawImage(const Scene& scene, const Node& node, const ResolvedLayout& layout, float alpha);
    void DrawLabel(const Label& label, const ResolvedLayout& layout, float alpha);

    SDL_Renderer* renderer_;
    std::unique_ptr<PictureCache> pictures_;
    std::unique_ptr<TextCache> texts_;
    Letterbox box_;
    const Scene* indexed_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<Node> nodes_;
    std::vector<ResolvedLayout> layouts_;  // this frame's, by node
    std::unordered_map<const Image*, PictureMemo> memos_;
};
