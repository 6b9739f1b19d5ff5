#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureInfo.h"
#include "platform/Scene.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/Tiling.h"

namespace {
// The bars around the letterboxed screen: a dark warm brown, so they read as a frame.
constexpr Uint8 kBarR = 0x2b, kBarG = 0x1c, kBarB = 0x14;
// Fading groups inside fading groups: deeper ones fade child by child.
constexpr int kMaxLayerDepth = 4;

// Clamps first, so a colour outside 0 to 1 cannot wrap around in eight bits; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A rectangle with a negative width or height (a mirrored object) made positive.
Rect Normalised(Rect r, bool& flipX, bool& flipY) {
    flipX = r.w < 0.0f;
    flipY = r.h < 0.0f;
    if (flipX) {
        r.x += r.w;
        r.w = -r.w;
    }
    if (flipY) {
        r.y += r.h;
        r.h = -r.h;
    }
    return r;
}

// Integer pixel rectangle covering the float one, intersected with `bounds`.
SDL_Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    SDL_Rect r;
    r.x = static_cast<int>(std::floor(x0));
    r.y = static_cast<int>(std::floor(y0));
    r.w = std::max(0, static_cast<int>(std::ceil(x1)) - r.x);
    r.h = std::max(0, static_cast<int>(std::ceil(y1)) - r.y);
    if (x1 <= x0 || y1 <= y0) r.w = r.h = 0;
    return r;
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const FontSet& fonts)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, fonts)) {
    // Room for the most pieces a picture can take, so no frame's drawing allocates.
    pieces_.reserve(static_cast<size_t>(kMaxTileSplits) * kMaxTileSplits);
}

SceneRenderer::~SceneRenderer() {
    for (auto& layer : layers_) {
        if (layer.target) SDL_DestroyTexture(layer.target);
        if (layer.staging) SDL_DestroyTexture(layer.staging);
    }
}

void SceneRenderer::Draw(const Scene& scene, int outputWidth, int outputHeight) {
    box_ =
        Letterbox::Fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight), scene.metrics().CanvasSize());
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarR, kBarG, kBarB, 255);
    SDL_RenderClear(renderer_);
    depth_ = 0;
    layersDrawn_ = 0;
    layerBounds_.clear();

    if (indexed_ != &scene || revision_ != scene.structureRevision()) Index(scene);

    Clip clip;
    clip.onCanvas = box_.Viewport();
    clip.beyond = box_.Output();
    if (!nodes_.empty()) DrawTree(scene, 0, 1.0f, clip, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_->EndFrame();
    texts_->EndFrame();
}

namespace {
// Without such a child, a fading object needs no layer: its alpha goes straight into its own
// drawing.
bool HasActiveChild(const GameObject& o) {
    for (const GameObject* c : o.children())
        if (c->activeSelf() && !c->destroyed()) return true;
    return false;
}

Rect ToRect(const SDL_Rect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}
}  // namespace

// Lists the objects depth first, each node storing in end the index just past its subtree. This
// relies on ForEachObject visiting a parent before its children and finishing one subtree before
// the next. The nodes hold raw pointers, valid only while the scene's structure revision stays the
// one noted here.
void SceneRenderer::Index(const Scene& scene) {
    indexed_ = &scene;
    revision_ = scene.structureRevision();
    nodes_.clear();
    // The memos are keyed by the address of an Image, which a new component could reuse after a
    // change.
    memos_.clear();
    std::vector<std::uint32_t> open;  // the nodes whose subtrees are still being listed
    scene.ForEachObject([&](GameObject& o) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        // Closes the subtrees the new object is not part of. For root 0, A 1, A's child B 2 and
        // root's second child C 3, the arrival of C sets the end of B and A to 3.
        while (!open.empty() && nodes_[open.back()].object != o.parent()) {
            nodes_[open.back()].end = index;
            open.pop_back();
        }
        Node node;
        node.object = &o;
        node.image = o.GetComponent<Image>();
        node.label = o.GetComponent<Label>();
        node.button = o.GetComponent<Button>();
        node.canvas = o.GetComponent<Canvas>();
        nodes_.push_back(node);
        open.push_back(index);
    });
    // What is still open reaches to the end of the list; in the example above the root gets 4.
    for (const std::uint32_t index : open) nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

void SceneRenderer::DrawTree(const Scene& scene, std::uint32_t index, float alpha, Clip clip,
                             const ResolvedLayout* parent) {
    const Node& node = nodes_[index];
    const GameObject& o = *node.object;
    if (!o.activeSelf() || o.destroyed()) return;
    if (node.canvas && !node.canvas->drawingEnabled) return;
    if (o.drawsBeyondCanvas) clip.drawsBeyond = true;
    const float own = alpha * o.alpha;
    if (own <= 0.0f) return;
    // Inside a layer the group draws at full strength; the layer carries its alpha.
    const bool layered = o.alpha < 1.0f && HasActiveChild(o) && BeginLayer();
    const float inside = layered ? alpha : own;
    const ResolvedLayout layout = parent ? ResolveChildLayout(*parent, o.rect) : scene.RootLayoutNow();
    const Rect active = clip.Active();
    if (active.w > 0.0f && active.h > 0.0f) DrawOwn(scene, node, inside, active, layout);

    if (o.clipsChildren) {
        bool fx, fy;
        const Rect mine = box_.ToOutputRect(Normalised(layout.Screen(), fx, fy));
        clip.onCanvas = ToRect(Intersect(clip.onCanvas, mine));
        clip.beyond = ToRect(Intersect(clip.beyond, mine));
    }
    for (std::uint32_t child = index + 1; child < node.end; child = nodes_[child].end)
        DrawTree(scene, child, inside, clip, &layout);
    if (layered) EndLayer(o.alpha);
}

void SceneRenderer::DrawOwn(const Scene& scene, const Node& node, float alpha, const Rect& clip,
                            const ResolvedLayout& layout) {
    const Image* image = node.image;
    const Label* label = node.label;
    const bool drawImage = image && image->enabled && image->HasContent();
    const bool drawLabel = label && label->enabled && !label->text.empty();
    if (!drawImage && !drawLabel) return;
    // Intersecting the clip with itself turns it into whole pixels, rounded outwards.
    const SDL_Rect clipRect = Intersect(clip, clip);
    SDL_RenderSetClipRect(renderer_, &clipRect);
    // The image goes first, so the label of the same object lies on top of it.
    if (drawImage) DrawImage(scene, node, layout, alpha, clip);
    if (drawLabel) {
        DrawLabel(*label, layout, alpha);
        bool fx, fy;
        // Text may stand a little past its rectangle (shadow, tall glyphs): note a margin.
        Rect r = box_.ToOutputRect(Normalised(layout.Screen(), fx, fy));
        // EndLayer copies just the noted area. Too small a margin would cut text off in a fading
        // group; a larger one only costs some copying.
        const float margin = label->fontSize * box_.scale;
        NoteDrawn({r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin}, clip);
    }
}

// Grows the area touched in the innermost open layer; outside a layer there is nothing to record.
void SceneRenderer::NoteDrawn(const Rect& outputRect, const Rect& clip) {
    if (layerBounds_.empty()) return;
    const SDL_Rect drawn = Intersect(outputRect, clip);
    if (drawn.w <= 0 || drawn.h <= 0) return;
    Rect& b = layerBounds_.back();
    // A new layer starts with an empty rectangle at 0, 0. Joining with that would stretch the area
    // to the output's corner, so the first drawing replaces it.
    if (b.w <= 0.0f || b.h <= 0.0f) {
        b = ToRect(drawn);
        return;
    }
    const float x0 = std::min(b.x, static_cast<float>(drawn.x)), y0 = std::min(b.y, static_cast<float>(drawn.y));
    const float x1 = std::max(b.x + b.w, static_cast<float>(drawn.x + drawn.w));
    const float y1 = std::max(b.y + b.h, static_cast<float>(drawn.y + drawn.h));
    b = {x0, y0, x1 - x0, y1 - y0};
}

// Makes a cleared layer the render target and returns true, or returns false with the previous
// target in place, and the caller then fades child by child. Each true needs one EndLayer.
bool SceneRenderer::BeginLayer() {
    const int w = static_cast<int>(box_.outputWidth), h = static_cast<int>(box_.outputHeight);
    if (depth_ >= kMaxLayerDepth || !SDL_RenderTargetSupported(renderer_)) return false;
    // The list may move its elements when it grows, so the reference is taken afterwards.
    if (static_cast<int>(layers_.size()) <= depth_) layers_.resize(static_cast<size_t>(depth_) + 1);
    Layer& layer = layers_[static_cast<size_t>(depth_)];
    if (layer.width != w || layer.height != h) {
        if (layer.target) SDL_DestroyTexture(layer.target);
        if (layer.staging) SDL_DestroyTexture(layer.staging);
        // Resetting the size as well means that a failed creation is tried again at the next call
        // instead of passing for a finished layer.
        layer = {};
        layer.target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!layer.target) return false;
        layer.width = w;
        layer.height = h;
    }
    if (!blendProbed_) {
        blendProbed_ = true;
        // Layer pixels hold colour already multiplied by coverage; where the renderer can
        // blend them as such, it does, and otherwise they are divided back on the CPU.
        const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // Setting the mode on a texture is the test: it fails where the renderer cannot do this
        // blending. The answer then serves the layers at every depth.
        if (SDL_SetTextureBlendMode(layer.target, premultiplied) == 0) premultipliedBlend_ = premultiplied;
    }
    // The second texture exists just for the CPU path, which uploads the divided pixels into it
    // and blends them the ordinary way.
    if (!premultipliedBlend_ && !layer.staging) {
        layer.staging = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!layer.staging) return false;
        SDL_SetTextureBlendMode(layer.staging, SDL_BLENDMODE_BLEND);
    }
    if (SDL_SetRenderTarget(renderer_, layer.target) != 0) {
        // The target goes back to the enclosing layer, or to the output when there is none.
        SDL_SetRenderTarget(renderer_, depth_ > 0 ? layers_[static_cast<size_t>(depth_) - 1].target : nullptr);
        return false;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Fully transparent, so that places where the group draws nothing leave the background as it
    // is.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    ++depth_;
    ++layersDrawn_;
    layerBounds_.push_back({});
    return true;
}

void SceneRenderer::EndLayer(float alpha) {
    // Lowered first, so depth_ is again the index BeginLayer used and the enclosing layer is the
    // one before it.
    --depth_;
    Layer& layer = layers_[static_cast<size_t>(depth_)];
    const Rect bounds = layerBounds_.back();
    layerBounds_.pop_back();
    SDL_Texture* parent = depth_ > 0 ? layers_[static_cast<size_t>(depth_) - 1].target : nullptr;
    const SDL_Rect r = Intersect(bounds, box_.Output());
    const Uint8 a = Channel(alpha);
    // Half-transparent red drawn on a clear layer is stored as red 0.5, alpha 0.5. Ordinary
    // blending would multiply by alpha once more and darken it to 0.25, hence the division.
    if (r.w > 0 && r.h > 0 && !premultipliedBlend_) {
        // Read what the layer drew and divide the colour by its coverage.
        readBack_.resize(static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 4);
        // Reads from the current render target, so it has to come before the switch to the parent.
        if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), r.w * 4) == 0) {
            auto* px = reinterpret_cast<Uint32*>(readBack_.data());
            const size_t n = static_cast<size_t>(r.w) * static_cast<size_t>(r.h);
            for (size_t i = 0; i < n; ++i) {
                const Uint32 v = px[i];
                const Uint32 pa = v >> 24;
                // Colour without coverage does not show, and full coverage needs no division.
                if (pa == 0 || pa == 255) continue;
                // Half the divisor is added to round to nearest: c 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. The cap catches a colour that rounding left above its coverage.
                auto un = [pa](Uint32 c) { return std::min<Uint32>(255, (c * 255 + pa / 2) / pa); };
                px[i] = (pa << 24) | (un((v >> 16) & 0xff) << 16) | (un((v >> 8) & 0xff) << 8) | un(v & 0xff);
            }
            SDL_UpdateTexture(layer.staging, &r, readBack_.data(), r.w * 4);
        }
    }
    // The target is restored before the empty-area return, so that a group which drew nothing does
    // not leave its layer active.
    SDL_SetRenderTarget(renderer_, parent);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (r.w <= 0 || r.h <= 0) return;
    if (premultipliedBlend_) {
        // Set at each use, because the probe set it on one layer's texture only.
        SDL_SetTextureBlendMode(layer.target, static_cast<SDL_BlendMode>(premultipliedBlend_));
        // With premultiplied pixels, colour has to fade together with alpha: red 0.5, alpha 0.5 at
        // strength 0.5 becomes 0.25 and 0.25. The other branch changes alpha alone, as blending
        // applies it to the colour.
        SDL_SetTextureColorMod(layer.target, a, a, a);
        SDL_SetTextureAlphaMod(layer.target, a);
        SDL_RenderCopy(renderer_, layer.target, &r, &r);
    } else {
        SDL_SetTextureAlphaMod(layer.staging, a);
        SDL_RenderCopy(renderer_, layer.staging, &r, &r);
    }
    // The stack is already popped, so this records the copied area in the enclosing layer, which
    // would otherwise leave out the inner group when it is copied itself.
    NoteDrawn(ToRect(r), box_.Output());
}

namespace {
// The colour an image is drawn in (its button's tint and the group's alpha included), or
// nothing when none of it would show: then no texture is made for it.
std::optional<Color> VisibleTint(const Image& image, const Button* button, const Rect& dest, float alpha,
                                 const Rect& clip) {
    if (dest.w < 0.5f || dest.h < 0.5f) return std::nullopt;
    Color tint = image.color;
    if (button) tint = Multiply(tint, button->CurrentTint());
    tint.a *= alpha;
    if (tint.a <= 0.0f) return std::nullopt;
    const Rect& uv = image.uvRect;
    if (uv.w <= 0.0f || uv.h <= 0.0f) return std::nullopt;
    // A repeating picture reaches the clip's edges along the axes it repeats on.
    const SDL_Rect visible = Intersect({image.repeatX ? clip.x : dest.x, image.repeatY ? clip.y : dest.y,
                                        image.repeatX ? clip.w : dest.w, image.repeatY ? clip.h : dest.h},
                                       clip);
    if (visible.w <= 0 || visible.h <= 0) return std::nullopt;
    return tint;
}

// `dest` shrunk to the picture's own shape, centred, when its native size is known.
Rect KeepAspect(const Rect& dest, const std::optional<Vec2>& native) {
    if (!(native && native->x > 0 && native->y > 0)) return dest;
    const float k = std::min(dest.w / native->x, dest.h / native->y);
    const float w = native->x * k, h = native->y * k;
    return {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
}

// The texture of an image's picture (`path`) or shape, for drawing it onto `dest`; `flat`
// tells whether it is a plain rectangle of one colour.
const PictureCache::Texture* ImageTexture(PictureCache& pictures, float outputScale, const Image& image,
                                          const std::string* path, const ResolvedLayout& layout, const Rect& dest,
                                          bool& flat) {
    // Rasterised at the size it has without the visual scale, so a clip that scales a
    // window open reuses one texture instead of making one per frame. The whole picture's
    // pixel size: the drawn part is uv.w by uv.h of it.
    const float sx = std::fabs(layout.scale.x), sy = std::fabs(layout.scale.y);
    if (sx < 1e-3f || sy < 1e-3f) return nullptr;
    int texW = static_cast<int>(std::lround(dest.w / sx / image.uvRect.w));
    int texH = static_cast<int>(std::lround(dest.h / sy / image.uvRect.h));
    // A plain rectangle of one colour looks the same stretched from a few pixels: shades and
    // fills the size of a screen take no screen-sized texture.
    const Shape& shape = image.shape;
    flat = !path && shape.kind == Shape::Kind::RoundedRect && shape.cornerRadius <= 0.0f &&
           shape.gradientTop.a <= 0.0f && (shape.stroke.a <= 0.0f || shape.strokeWidth <= 0.0f);
    if (flat) texW = texH = 4;
    return path ? pictures.Picture(*path, texW, texH) : pictures.ShapeTexture(shape, texW, texH, outputScale);
}

// Copies the pieces of `texture` onto the output, tinted and mirrored.
void Blit(SDL_Renderer* renderer, SDL_Texture* texture, const Color& tint, bool flipX, bool flipY,
          const std::vector<TilePiece>& pieces) {
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(texture, Channel(tint.a));
    const SDL_RendererFlip flip =
        static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    for (const TilePiece& piece : pieces) {
        const Rect& d = piece.destination;
        const SDL_FRect to{d.x, d.y, d.w, d.h};
        const SDL_Rect from{piece.source.x, piece.source.y, piece.source.w, piece.source.h};
        SDL_RenderCopyExF(renderer, texture, piece.wholeTexture ? nullptr : &from, &to, 0.0, nullptr, flip);
    }
}
}  // namespace

const SceneRenderer::PictureMemo& SceneRenderer::Memo(const Scene& scene, const Image& image) {
    PictureMemo& memo = memos_[&image];
    if (memo.path.empty() || memo.picture != image.picture) {
        memo.picture = image.picture;
        memo.path = PicturePath(scene.services().contentDirectory, image.picture);
        memo.native = SvgNativeSize(memo.path);
    }
    return memo;
}

void SceneRenderer::DrawImage(const Scene& scene, const Node& node, const ResolvedLayout& layout, float alpha,
                              const Rect& clip) {
    const Image& image = *node.image;
    bool flipX, flipY;
    Rect dest = box_.ToOutputRect(Normalised(layout.Screen(), flipX, flipY));
    const std::optional<Color> tint = VisibleTint(image, node.button, dest, alpha, clip);
    if (!tint) return;
    const PictureMemo* memo = image.picture.empty() ? nullptr : &Memo(scene, image);
    if (memo && image.preserveAspect) dest = KeepAspect(dest, memo->native);
    bool flat = false;
    const PictureCache::Texture* tex =
        ImageTexture(*pictures_, box_.scale, image, memo ? &memo->path : nullptr, layout, dest, flat);
    if (!tex) return;

    TileRequest tiling;
    tiling.destination = dest;
    tiling.clip = clip;
    tiling.uv = image.uvRect;
    tiling.flipX = flipX;
    tiling.flipY = flipY;
    tiling.repeatX = image.repeatX;
    tiling.repeatY = image.repeatY;
    tiling.stretches = flat;
    tiling.textureWidth = tex->width;
    tiling.textureHeight = tex->height;
    NoteDrawn(PlanTiles(tiling, pieces_), clip);
    Blit(renderer_, tex->texture, *tint, flipX, flipY, pieces_);
}

void SceneRenderer::DrawLabel(const Label& label, const ResolvedLayout& layout, float alpha) {
    bool flipX, flipY;
    const Rect rect = box_.ToOutputRect(Normalised(layout.Screen(), flipX, flipY));
    // Rendered at the label's unscaled pixel size (crisp when it rests, and not rendered
    // again on every frame of a scaling clip), then drawn at its scale.
    const float sx = std::fabs(layout.scale.x), sy = std::fabs(layout.scale.y);
    const int pixelSize = static_cast<int>(std::lround(label.fontSize * box_.scale));
    const float a = label.color.a * alpha;
    if (sx < 1e-3f || sy < 1e-3f || pixelSize < 1 || rect.w < 1.0f || a <= 0.0f) return;
    const int width = static_cast<int>(std::floor(rect.w / sx));
    const int minPixelSize = static_cast<int>(std::lround(label.minFontSize * box_.scale));
    const TextCache::Text* text = texts_->Get(label, pixelSize, width, width, minPixelSize);
    if (!text) return;

    float w = text->width * sx, h = text->height * sy;
    if (!label.wrap && w > rect.w) {
        // Whatever a smaller size could not fix is squeezed, never spilled.
        h *= rect.w / w;
        w = rect.w;
    }
    float x = rect.x + (rect.w - w) * 0.5f;
    if (label.align == TextAlign::Left) x = rect.x;
    if (label.align == TextAlign::Right) x = rect.x + rect.w - w;
    const float y = rect.y + (rect.h - h) * 0.5f;

    // The white text in the shadow's colour behind, then in the label's.
    if (text->shadow) {
        const Color& shade = label.shadowColor;
        SDL_SetTextureColorMod(text->texture, Channel(shade.r), Channel(shade.g), Channel(shade.b));
        SDL_SetTextureAlphaMod(text->texture, Channel(shade.a * label.color.a * alpha));
        // An outline: eight copies around the text, a little wider than a shadow's offset;
        // a shadow: one copy below it to the right.
        const float reach = label.outline ? 1.6f : 1.0f;
        const float offX = text->shadowOffset * sx * reach, offY = text->shadowOffset * sy * reach;
        static constexpr float kAround[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                                {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
        static constexpr float kBelow[1][2] = {{1, 1}};
        const auto& offsets = label.outline ? std::span<const float[2]>(kAround) : std::span<const float[2]>(kBelow);
        for (const auto& o : offsets) {
            const SDL_FRect s{x + o[0] * offX, y + o[1] * offY, w, h};
            SDL_RenderCopyF(renderer_, text->texture, nullptr, &s);
        }
    }
    SDL_SetTextureColorMod(text->texture, Channel(label.color.r), Channel(label.color.g), Channel(label.color.b));
    SDL_SetTextureAlphaMod(text->texture, Channel(a));
    const SDL_FRect d{x, y, w, h};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &d);
}
