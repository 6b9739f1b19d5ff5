#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {
// A label that has not been drawn for this many frames lets its texture go.
constexpr std::uint64_t kForgetAfterFrames = 600;
constexpr int kMaxPixelSize = 400;
constexpr std::size_t kMaxFonts = 32;

TTF_Font* Open(const FontFile& f, int size = 32) {
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), size, f.index);
    if (!font) throw std::runtime_error("cannot open font " + f.path + ": " + TTF_GetError());
    return font;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontSet& fonts) : renderer_(renderer), files_(fonts) {
    // Opened once now, so that a font that cannot be used stops the game at start. The CJK
    // face is opened when a text first needs it: in the browser it is not downloaded before.
    for (const FontFile* f : {&fonts.latin, &fonts.latinBold}) TTF_CloseFont(Open(*f));
}

TextCache::~TextCache() {
    for (auto& [label, e] : entries_) Release(e);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font.font);
}

void TextCache::Release(Entry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    e.text = {};
}

TTF_Font* TextCache::FontAt(FontFace face, bool bold, int size) {
    // One font object per face and size: each keeps the glyphs it has drawn, which a single
    // object resized for every label would throw away at each change of size.
    if (face == FontFace::CJK && cjk_ != FontAvailability::Ready) {
        if (cjk_ == FontAvailability::Loading) cjk_ = PrepareFontFile(files_.cjk);
        if (cjk_ == FontAvailability::Loading) return nullptr;          // drawn once it is here
        if (cjk_ == FontAvailability::Missing) face = FontFace::Latin;  // the Latin face, then
    }
    const int which = face == FontFace::CJK ? (bold ? 3 : 2) : (bold ? 1 : 0);
    auto it = fonts_.find({which, size});
    if (it == fonts_.end()) {
        const FontFile& file = face == FontFace::CJK ? files_.cjk : (bold ? files_.latinBold : files_.latin);
        TTF_Font* font = Open(file, size);
        // The CJK face has no bold cut; the style emboldens it.
        if (which == 3) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        it = fonts_.emplace(std::pair{which, size}, SizedFont{font, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.font;
}

TextCache::Fit TextCache::FittingSize(const Key& key) {
    Fit fit{key.pixelSize, key.wrapWidth};
    // A wrapped text or one of several lines is fitted after rendering instead (below).
    if (key.fitWidth <= 0 || key.wrapWidth > 0 || key.text.find('\n') != std::string::npos) return fit;
    for (int attempt = 0; attempt < 5 && fit.size > 1; ++attempt) {
        TTF_Font* font = FontAt(key.font, key.bold, fit.size);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, key.text.c_str(), &w, &h) != 0 || w <= key.fitWidth) break;
        const int smaller = std::max(1, static_cast<int>(std::floor(fit.size * static_cast<float>(key.fitWidth) / w)));
        if (key.minPixelSize > 0 && smaller < key.minPixelSize) {
            // At the smallest size allowed it takes more lines instead.
            fit.size = std::min(fit.size, key.minPixelSize);
            fit.wrapWidth = key.fitWidth;
            break;
        }
        if (smaller >= fit.size) break;
        fit.size = smaller;
    }
    return fit;
}

bool TextCache::Render(const Key& key, Text& out) {
    const SDL_Color white{255, 255, 255, 255};
    auto [size, wrapWidth] = FittingSize(key);
    SDL_Surface* surface = nullptr;
    // Too wide for its rectangle: render smaller rather than let it spill or blur; at the
    // smallest size allowed, take more lines instead. A single line was measured to fit
    // already, so this renders it once.
    for (int attempt = 0; attempt < 5; ++attempt) {
        TTF_Font* font = FontAt(key.font, key.bold, size);
        if (!font) break;
        TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, wrapWidth);
        if (surface) ++renders_;
        if (!surface || key.fitWidth <= 0 || surface->w <= key.fitWidth || size <= 1 || wrapWidth > 0) break;
        int smaller = std::max(1, static_cast<int>(std::floor(size * static_cast<float>(key.fitWidth) / surface->w)));
        if (key.minPixelSize > 0 && smaller < key.minPixelSize) {
            smaller = std::min(size, key.minPixelSize);
            wrapWidth = key.fitWidth;
        } else if (smaller >= size) {
            break;
        }
        SDL_FreeSurface(surface);
        surface = nullptr;
        size = smaller;
    }
    if (!surface) return false;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    out.shadow = key.shadow;
    if (key.shadow) out.shadowOffset = std::max(1, static_cast<int>(std::lround(size * 0.06)));
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out.texture != nullptr;
}

const TextCache::Text* TextCache::Get(const Label& label, int pixelSize, int wrapWidth, int fitWidth,
                                      int minPixelSize) {
    if (label.text.empty() || pixelSize < 1) return nullptr;
    const int size = std::min(pixelSize, kMaxPixelSize);
    const int wrap = label.wrap ? std::max(1, wrapWidth) : 0;
    const int fit = label.wrap ? 0 : std::max(0, fitWidth);
    const int least = std::clamp(minPixelSize, 0, size);
    Entry& e = entries_[&label];
    e.lastUsed = frame_;
    // Compared in place: a label drawn unchanged costs no copy of its text.
    const Key& k = e.key;
    if (e.text.texture && k.text == label.text && k.font == label.font && k.bold == label.bold &&
        k.shadow == label.shadow && k.align == label.align && k.pixelSize == size && k.wrapWidth == wrap &&
        k.fitWidth == fit && k.minPixelSize == least)
        return &e.text;
    Release(e);
    e.key = Key{label.text, label.font, label.bold, label.shadow, label.align, size, wrap, fit, least};
    if (!Render(e.key, e.text)) return nullptr;
    return &e.text;
}

void TextCache::EndFrame() {
    // A window resized again and again would open font after font: keep the recent ones.
    if (fonts_.size() > kMaxFonts) {
        std::vector<std::pair<std::uint64_t, std::pair<int, int>>> byAge;
        for (const auto& [key, font] : fonts_) byAge.push_back({font.lastUsed, key});
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [used, key] : byAge) {
            if (fonts_.size() <= kMaxFonts / 2 || used >= frame_) break;
            TTF_CloseFont(fonts_[key].font);
            fonts_.erase(key);
        }
    }
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed + kForgetAfterFrames < frame_) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}
