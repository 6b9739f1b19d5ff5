/*
 * Turns SVG text, read from picture files or written for generated shapes, into SDL textures and
 * keeps them between frames. Picture and ShapeTexture clamp the size, build a key in one shared
 * buffer and look it up; a hit stamps the entry with the current frame, while a miss sends the SVG
 * to Rasterise, which stores the result, failure included. EndFrame belongs after the frame's
 * drawing, because it advances the frame count and may destroy textures whose pointers were handed
 * out earlier.
 */
#include "platform/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <regex>
#include <sstream>
#include <vector>

#include "platform/Image.h"
#include "platform/PictureInfo.h"
#include "platform/TextFile.h"

namespace {
// Enough for every picture of a few screens at a high window size.
constexpr std::size_t kBudgetBytes = 192u * 1024u * 1024u;
// Bounds one texture to 4096 x 4096 x 4 bytes, 64 MiB, a third of the budget.
constexpr int kMaxSide = 4096;

// Rounds to the nearest step, so 0.5 becomes 80 in hex. Clamping keeps each channel to two digits,
// which the eight-byte buffer relies on. Alpha is left out; ShapeSvg writes it as a separate
// opacity.
std::string Hex(const Color& c) {
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return buf;
}

void AppendNumber(std::string& out, int v) {
    char buf[16];
    out.append(buf, static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, v).ptr - buf));
}

std::string Number(float v) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << v;
    return out.str();
}

// SDL_image keeps a picture's aspect ratio and would leave a stretched one short on one
// side, to be blurred up later. Declaring the target size with preserveAspectRatio="none"
// on the root element rasterises it stretched at full resolution instead.
std::string Stretched(const std::string& svg, Vec2 native, int width, int height) {
    const auto start = svg.find("<svg");
    const auto end = start == std::string::npos ? start : svg.find('>', start);
    if (end == std::string::npos) return svg;
    std::string tag = svg.substr(start, end - start);
    // In a self-closing root the attributes would land after the slash and break the markup.
    if (!tag.empty() && tag.back() == '/') return svg;
    // The leading whitespace in the pattern keeps names such as stroke-width from matching. The
    // old attributes must go, because XML forbids the same attribute twice in a tag.
    static const std::regex sizing(R"re(\s(width|height|preserveAspectRatio)\s*=\s*("[^"]*"|'[^']*'))re");
    tag = std::regex_replace(tag, sizing, "");
    // Without a viewBox the new size would only enlarge the drawing area; the native size gives
    // the renderer coordinates to scale from.
    if (tag.find("viewBox") == std::string::npos)
        tag += " viewBox=\"0 0 " + Number(native.x) + " " + Number(native.y) + "\"";
    tag += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, start) + tag + svg.substr(end);
}
}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

PictureCache::~PictureCache() {
    // Must run while the renderer still exists, since destroying an SDL renderer frees its
    // textures too.
    for (auto& [key, e] : entries_)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
}

// Reads a file once and remembers the outcome, missing included, so later changes on disk go
// unseen. The returned pointer stays valid because nothing is erased from files_.
const std::string* PictureCache::FileText(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) it = files_.emplace(path, ReadTextFile(path)).first;
    if (!it->second) {
        if (warned_.insert(path).second)
            std::fprintf(stderr, "purrflux: warning: picture %s is missing; drawing nothing\n", path.c_str());
        return nullptr;
    }
    return &*it->second;
}

const PictureCache::Texture* PictureCache::Picture(const std::string& path, int width, int height) {
    // Clamped before the key is built, so a zero or oversized request shares the entry of the size
    // really used.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The key is written into a kept buffer: a picture drawn every frame costs no allocation.
    key_.assign("file:");
    key_ += path;
    key_ += '@';
    AppendNumber(key_, width);
    key_ += 'x';
    AppendNumber(key_, height);
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // An entry without a texture is a remembered failure.
        return it->second.texture.texture ? &it->second.texture : nullptr;
    }
    const std::string key = key_;
    const std::string* text = FileText(path);
    if (!text) return nullptr;
    if (auto native = SvgNativeSize(path); native && native->x > 0 && native->y > 0) {
        const float want = static_cast<float>(width) / height, has = native->x / native->y;
        // Small rounding differences in the shape are let through: 101x100 for a square picture is
        // off by 0.01 and stays as it is, while 200x100 is off by 1 and gets stretched.
        if (std::fabs(want / has - 1.0f) > 0.02f)
            return Rasterise(key, Stretched(*text, *native, width, height), width, height, path);
    }
    return Rasterise(key, *text, width, height, path);
}

const PictureCache::Texture* PictureCache::ShapeTexture(const Shape& shape, int width, int height,
                                                        float pixelsPerUnit) {
    if (shape.kind == Shape::Kind::None) return nullptr;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Keyed by what the shape is made of, so its SVG is written only when it is rasterised.
    key_.assign("shape:");
    // Appends raw bytes of fixed size, so neighbouring fields cannot run together. Whatever
    // ShapeSvg reads has to be put in the key, or two different shapes would share one texture.
    const auto put = [this](const auto& v) { key_.append(reinterpret_cast<const char*>(&v), sizeof v); };
    put(shape.kind);
    put(shape.cornerRadius);
    put(shape.fill);
    put(shape.stroke);
    put(shape.strokeWidth);
    put(shape.gradientTop);
    put(width);
    put(height);
    put(pixelsPerUnit);
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture.texture ? &it->second.texture : nullptr;
    }
    const std::string key = key_;
    return Rasterise(key, ShapeSvg(shape, width, height, pixelsPerUnit), width, height, "a generated shape");
}

const PictureCache::Texture* PictureCache::Rasterise(const std::string& key, const std::string& svg, int width,
                                                     int height, const std::string& what) {
    Entry entry;
    entry.lastUsed = frame_;
    // Reads the string in place without copying, so svg has to outlive the stream closed below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (surface) {
        entry.texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        // Taken from the surface, as the rasterised picture can come out smaller than requested.
        entry.texture.width = surface->w;
        entry.texture.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (entry.texture.texture) {
        SDL_SetTextureBlendMode(entry.texture.texture, SDL_BLENDMODE_BLEND);
        entry.bytes = static_cast<std::size_t>(entry.texture.width) * entry.texture.height * 4;
        bytes_ += entry.bytes;
    } else if (warned_.insert(what).second) {
        // Remembered as empty, so a broken picture is not parsed again every frame.
        std::fprintf(stderr, "purrflux: warning: cannot draw %s: %s\n", what.c_str(), SDL_GetError());
    }
    // Both callers arrive only after a miss, so no entry owning a texture is overwritten here. Map
    // elements do not move on rehash, so the returned pointer lasts until EndFrame evicts the
    // entry.
    auto [it, inserted] = entries_.insert_or_assign(key, entry);
    (void)inserted;
    return it->second.texture.texture ? &it->second.texture : nullptr;
}

void PictureCache::EndFrame() {
    ++frame_;
    if (bytes_ <= kBudgetBytes) return;
    std::vector<std::pair<std::uint64_t, std::string>> byAge;
    for (auto& [key, e] : entries_) byAge.emplace_back(e.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (auto& [used, key] : byAge) {
        // Trims to 144 MiB rather than just under the limit, so eviction does not recur every
        // frame. With frame_ already advanced, say from 7 to 8, an entry used in frame 7 gives 7 +
        // 1 >= 8 and stops the loop: what was just drawn stays, even over budget.
        if (bytes_ <= kBudgetBytes * 3 / 4 || used + 1 >= frame_) break;
        auto it = entries_.find(key);
        if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

std::string PictureCache::ShapeSvg(const Shape& s, int width, int height, float pixelsPerUnit) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float stroke = s.stroke.a > 0.0f ? std::max(0.0f, s.strokeWidth * pixelsPerUnit) : 0.0f;
    // SVG centres a stroke on its outline, so half of it would be cut off at the edge. With width
    // 100 and stroke 4 the rectangle starts at 2 and is 96 wide, and the stroke ends exactly at 0
    // and 100.
    const float inset = stroke * 0.5f;
    const float iw = std::max(0.0f, w - stroke), ih = std::max(0.0f, h - stroke);
    const bool gradient = s.gradientTop.a > 0.0f;

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\">";
    if (gradient) {
        svg << "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
            << "<stop offset=\"0\" stop-color=\"" << Hex(s.gradientTop) << "\" stop-opacity=\""
            << Number(s.gradientTop.a) << "\"/>"
            << "<stop offset=\"1\" stop-color=\"" << Hex(s.fill) << "\" stop-opacity=\"" << Number(s.fill.a)
            << "\"/></linearGradient></defs>";
    }
    std::ostringstream paint;
    if (gradient)
        paint << " fill=\"url(#g)\"";
    else
        paint << " fill=\"" << Hex(s.fill) << "\" fill-opacity=\"" << Number(s.fill.a) << "\"";
    if (stroke > 0.0f)
        paint << " stroke=\"" << Hex(s.stroke) << "\" stroke-opacity=\"" << Number(s.stroke.a) << "\" stroke-width=\""
              << Number(stroke) << "\"";

    if (s.kind == Shape::Kind::Ellipse) {
        svg << "<ellipse cx=\"" << Number(w * 0.5f) << "\" cy=\"" << Number(h * 0.5f) << "\" rx=\"" << Number(iw * 0.5f)
            << "\" ry=\"" << Number(ih * 0.5f) << "\"" << paint.str() << "/>";
    } else {
        // Limited to half the shorter side: an unstroked 100x40 shape with radius 30 gets 20,
        // fully rounded ends.
        const float r = std::clamp(s.cornerRadius * pixelsPerUnit, 0.0f, std::min(iw, ih) * 0.5f);
        svg << "<rect x=\"" << Number(inset) << "\" y=\"" << Number(inset) << "\" width=\"" << Number(iw)
            << "\" height=\"" << Number(ih) << "\" rx=\"" << Number(r) << "\" ry=\"" << Number(r) << "\"" << paint.str()
            << "/>";
    }
    svg << "</svg>";
    return svg.str();
}
