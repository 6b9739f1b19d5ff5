#include "platform/sdl/Tiling.h"

#include <algorithm>
#include <cmath>

namespace {
// Splits [start, start + length) of a wrapping coordinate at whole numbers: each span is
// (source from, source to) inside [0, 1] and (destination from, to) as fractions of the span.
struct Span {
    float src0, src1, dst0, dst1;
};
int Split(float start, float length, Span* out) {
    int n = 0;
    float at = start;
    const float end = start + length;
    while (at < end - 1e-6f && n < kMaxTileSplits) {
        const float tile = std::floor(at);
        const float stop = std::min(end, tile + 1.0f);
        out[n++] = {at - tile, stop - tile, (at - start) / length, (stop - start) / length};
        at = stop;
    }
    return n;
}

// A repeating picture reaches out to the clip's edges, its tiling unchanged (the texture
// rectangle grows by as much as the destination); one colour simply stretches there.
void ReachClipEdges(const TileRequest& r, Rect& dest, Rect& uv) {
    const Rect& clip = r.clip;
    if (r.stretches && (r.repeatX || r.repeatY)) {
        const float x0 = r.repeatX ? std::min(dest.x, clip.x) : dest.x;
        const float y0 = r.repeatY ? std::min(dest.y, clip.y) : dest.y;
        const float x1 = r.repeatX ? std::max(dest.x + dest.w, clip.x + clip.w) : dest.x + dest.w;
        const float y1 = r.repeatY ? std::max(dest.y + dest.h, clip.y + clip.h) : dest.y + dest.h;
        dest = {x0, y0, x1 - x0, y1 - y0};
        uv = {0, 0, 1, 1};
    } else if (r.repeatX) {
        const float perPixel = uv.w / dest.w;
        const float left = std::min(dest.x, clip.x), right = std::max(dest.x + dest.w, clip.x + clip.w);
        const float spare = (dest.x - left) * perPixel;
        uv.x = r.flipX ? uv.x - (right - dest.x - dest.w) * perPixel : uv.x - spare;
        uv.w = (right - left) * perPixel;
        dest.x = left;
        dest.w = right - left;
    }
    if (r.repeatY) {
        const float perPixel = uv.h / dest.h;
        const float top = std::min(dest.y, clip.y), bottom = std::max(dest.y + dest.h, clip.y + clip.h);
        uv.y = r.flipY ? uv.y - (dest.y - top) * perPixel : uv.y - (bottom - dest.y - dest.h) * perPixel;
        uv.h = (bottom - top) * perPixel;
        dest.y = top;
        dest.h = bottom - top;
    }
}
}  // namespace

Rect PlanTiles(const TileRequest& r, std::vector<TilePiece>& pieces) {
    pieces.clear();
    Rect dest = r.destination;
    Rect uv = r.uv;
    ReachClipEdges(r, dest, uv);
    if (uv == Rect{0, 0, 1, 1}) {
        pieces.push_back({true, {}, dest});
        return dest;
    }
    Span xs[kMaxTileSplits], ys[kMaxTileSplits];
    const int nx = Split(uv.x, uv.w, xs);
    const int ny = Split(uv.y, uv.h, ys);
    const int texW = r.textureWidth, texH = r.textureHeight;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Texture rows run top-down; texture coordinates and layout run bottom-up.
            TexelRect src;
            src.x = static_cast<int>(std::lround(xs[i].src0 * texW));
            src.w = static_cast<int>(std::lround(xs[i].src1 * texW)) - src.x;
            src.y = static_cast<int>(std::lround((1.0f - ys[j].src1) * texH));
            src.h = static_cast<int>(std::lround((1.0f - ys[j].src0) * texH)) - src.y;
            // A sliver of a tile still takes one texel, so no gap opens at an edge.
            if (src.w <= 0) src = {std::min(src.x, texW - 1), src.y, 1, src.h};
            if (src.h <= 0) src = {src.x, std::min(src.y, texH - 1), src.w, 1};
            if (src.w <= 0 || src.h <= 0) continue;
            float dx0 = xs[i].dst0, dx1 = xs[i].dst1, dy0 = ys[j].dst0, dy1 = ys[j].dst1;
            if (r.flipX) {
                dx0 = 1.0f - xs[i].dst1;
                dx1 = 1.0f - xs[i].dst0;
            }
            if (r.flipY) {
                dy0 = 1.0f - ys[j].dst1;
                dy1 = 1.0f - ys[j].dst0;
            }
            const Rect d{dest.x + dx0 * dest.w, dest.y + (1.0f - dy1) * dest.h, (dx1 - dx0) * dest.w,
                         (dy1 - dy0) * dest.h};
            pieces.push_back({false, src, d});
        }
    }
    return dest;
}
