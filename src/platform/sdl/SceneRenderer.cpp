#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureInfo.h"
#include "platform/Scene.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/TextCache.h"

namespace {
// The bars around the letterboxed screen: a dark warm brown, so they read as a frame.
constexpr Uint8 kBarR = 0x2b, kBarG = 0x1c, kBarB = 0x14;
// A texture-coordinate rectangle wrapping many times is drawn as at most this many pieces.
constexpr int kMaxPieces = 16;

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A rectangle with a negative width or height (a mirrored object) made positive.
Rect Normalised(Rect r, bool& flipX, bool& flipY) {
    flipX = r.w < 0.0f;
    flipY = r.h < 0.0f;
    if (flipX) { r.x += r.w; r.w = -r.w; }
    if (flipY) { r.y += r.h; r.h = -r.h; }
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

// Splits [start, start + length) of a wrapping coordinate at whole numbers: each piece is
// (source from, source to) inside [0, 1] and (destination from, to) as fractions of the span.
struct Piece { float src0, src1, dst0, dst1; };
int Split(float start, float length, Piece* out) {
    int n = 0;
    float at = start;
    const float end = start + length;
    while (at < end - 1e-6f && n < kMaxPieces) {
        const float tile = std::floor(at);
        const float stop = std::min(end, tile + 1.0f);
        out[n++] = {at - tile, stop - tile, (at - start) / length, (stop - start) / length};
        at = stop;
    }
    return n;
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const FontSet& fonts)
    : renderer_(renderer),
      pictures_(std::make_unique<PictureCache>(renderer)),
      texts_(std::make_unique<TextCache>(renderer, fonts)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Index(const Scene& scene) {
    indexed_ = &scene;
    revision_ = scene.structureRevision();
    nodes_.clear();
    memos_.clear();
    std::vector<std::uint32_t> open;  // the nodes whose subtrees are still being listed
    scene.ForEachObject([&](GameObject& o) {
        const auto index = static_cast<std::uint32_t>(nodes_.size());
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
        node.parent = open.empty() ? index : open.back();
        nodes_.push_back(node);
        open.push_back(index);
    });
    for (const std::uint32_t index : open) nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
    layouts_.resize(nodes_.size());
}

void SceneRenderer::Draw(const Scene& scene, int outputWidth, int outputHeight) {
    box_ = Letterbox::Fit(static_cast<float>(outputWidth), static_cast<float>(outputHeight));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarR, kBarG, kBarB, 255);
    SDL_RenderClear(renderer_);
    const Rect viewport = box_.Viewport();
    if (indexed_ != &scene || revision_ != scene.structureRevision()) Index(scene);

    // Down the tree once: a hidden object or a disabled drawing layer skips its subtree, and
    // each layout is worked out from its parent's, as GameObject::Layout would.
    const auto count = static_cast<std::uint32_t>(nodes_.size());
    for (std::uint32_t i = 0; i < count;) {
        const Node& node = nodes_[i];
        const GameObject& o = *node.object;
        if (!o.activeSelf() || (node.canvas && !node.canvas->drawingEnabled)) {
            i = node.end;
            continue;
        }
        const ResolvedLayout& layout = layouts_[i] =
            node.parent == i ? RootLayout() : ResolveChildLayout(layouts_[node.parent], o.rect);
        const bool drawImage = node.image && node.image->enabled && node.image->HasContent();
        const bool drawLabel = node.label && node.label->enabled && !node.label->text.empty();
        if (!drawImage && !drawLabel) {
            ++i;
            continue;
        }
        // Opacity and clipping up the tree, in the same order as always (so the same bits).
        float alpha = 1.0f;
        Rect clip = viewport;
        for (std::uint32_t a = i;; a = nodes_[a].parent) {
            const GameObject& above = *nodes_[a].object;
            alpha *= above.alpha;
            if (a != i && above.clipsChildren) {
                bool fx, fy;
                const Rect r = box_.ToOutputRect(Normalised(layouts_[a].Screen(), fx, fy));
                const SDL_Rect cut = Intersect(clip, r);
                clip = {static_cast<float>(cut.x), static_cast<float>(cut.y), static_cast<float>(cut.w),
                        static_cast<float>(cut.h)};
            }
            if (nodes_[a].parent == a) break;
        }
        ++i;
        if (alpha <= 0.0f || clip.w <= 0.0f || clip.h <= 0.0f) continue;
        const SDL_Rect clipRect = Intersect(clip, clip);
        SDL_RenderSetClipRect(renderer_, &clipRect);
        if (drawImage) DrawImage(scene, node, layout, alpha);
        if (drawLabel) DrawLabel(*node.label, layout, alpha);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_->EndFrame();
    texts_->EndFrame();
}

void SceneRenderer::DrawImage(const Scene& scene, const Node& node, const ResolvedLayout& layout, float alpha) {
    const Image& image = *node.image;
    bool flipX, flipY;
    Rect dest = box_.ToOutputRect(Normalised(layout.Screen(), flipX, flipY));
    if (dest.w < 0.5f || dest.h < 0.5f) return;

    Color tint = image.color;
    if (node.button) tint = Multiply(tint, node.button->CurrentTint());
    tint.a *= alpha;
    if (tint.a <= 0.0f) return;

    const Rect uv = image.uvRect;
    if (uv.w <= 0.0f || uv.h <= 0.0f) return;

    const std::string* path = nullptr;
    if (!image.picture.empty()) {
        PictureMemo& memo = memos_[&image];
        if (memo.path.empty() || memo.picture != image.picture) {
            memo.picture = image.picture;
            memo.path = PicturePath(scene.services().contentDirectory, image.picture);
            memo.native = SvgNativeSize(memo.path);
        }
        path = &memo.path;
        if (image.preserveAspect) {
            if (const auto& native = memo.native; native && native->x > 0 && native->y > 0) {
                const float k = std::min(dest.w / native->x, dest.h / native->y);
                const float w = native->x * k, h = native->y * k;
                dest = {dest.x + (dest.w - w) * 0.5f, dest.y + (dest.h - h) * 0.5f, w, h};
            }
        }
    }
    // Rasterised at the size it has without the visual scale, so a clip that scales a
    // window open reuses one texture instead of making one per frame. The whole picture's
    // pixel size: the drawn part is uv.w by uv.h of it.
    const float sx = std::fabs(layout.scale.x), sy = std::fabs(layout.scale.y);
    if (sx < 1e-3f || sy < 1e-3f) return;
    const int texW = static_cast<int>(std::lround(dest.w / sx / uv.w));
    const int texH = static_cast<int>(std::lround(dest.h / sy / uv.h));
    const PictureCache::Texture* tex = path ? pictures_->Picture(*path, texW, texH)
                                            : pictures_->ShapeTexture(image.shape, texW, texH, box_.scale);
    if (!tex) return;

    SDL_SetTextureColorMod(tex->texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    SDL_SetTextureAlphaMod(tex->texture, Channel(tint.a));
    const SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                                (flipY ? SDL_FLIP_VERTICAL : 0));
    if (uv == Rect{0, 0, 1, 1}) {
        const SDL_FRect d{dest.x, dest.y, dest.w, dest.h};
        SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &d, 0.0, nullptr, flip);
        return;
    }
    Piece xs[kMaxPieces], ys[kMaxPieces];
    const int nx = Split(uv.x, uv.w, xs);
    const int ny = Split(uv.y, uv.h, ys);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Texture rows run top-down; texture coordinates and layout run bottom-up.
            SDL_Rect src;
            src.x = static_cast<int>(std::lround(xs[i].src0 * tex->width));
            src.w = static_cast<int>(std::lround(xs[i].src1 * tex->width)) - src.x;
            src.y = static_cast<int>(std::lround((1.0f - ys[j].src1) * tex->height));
            src.h = static_cast<int>(std::lround((1.0f - ys[j].src0) * tex->height)) - src.y;
            if (src.w <= 0 || src.h <= 0) continue;
            float dx0 = xs[i].dst0, dx1 = xs[i].dst1, dy0 = ys[j].dst0, dy1 = ys[j].dst1;
            if (flipX) { dx0 = 1.0f - xs[i].dst1; dx1 = 1.0f - xs[i].dst0; }
            if (flipY) { dy0 = 1.0f - ys[j].dst1; dy1 = 1.0f - ys[j].dst0; }
            const SDL_FRect d{dest.x + dx0 * dest.w, dest.y + (1.0f - dy1) * dest.h,
                              (dx1 - dx0) * dest.w, (dy1 - dy0) * dest.h};
            SDL_RenderCopyExF(renderer_, tex->texture, &src, &d, 0.0, nullptr, flip);
        }
    }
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
    const TextCache::Text* text = texts_->Get(label, pixelSize, width, width);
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
        SDL_SetTextureAlphaMod(text->texture, Channel(shade.a * alpha));
        const float offX = text->shadowOffset * sx, offY = text->shadowOffset * sy;
        const SDL_FRect s{x + offX, y + offY, w, h};
        SDL_RenderCopyF(renderer_, text->texture, nullptr, &s);
    }
    SDL_SetTextureColorMod(text->texture, Channel(label.color.r), Channel(label.color.g), Channel(label.color.b));
    SDL_SetTextureAlphaMod(text->texture, Channel(a));
    const SDL_FRect d{x, y, w, h};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &d);
}
