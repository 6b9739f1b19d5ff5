#include "platform/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
// A label that has not been drawn for this many frames lets its texture go.
constexpr std::uint64_t kForgetAfterFrames = 600;
constexpr int kMaxPixelSize = 400;

TTF_Font* Open(const FontFile& f) {
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), 32, f.index);
    if (!font) throw std::runtime_error("cannot open font " + f.path + ": " + TTF_GetError());
    return font;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontSet& fonts) : renderer_(renderer) {
    try {
        latin_ = Open(fonts.latin);
        latinBold_ = Open(fonts.latinBold);
        cjk_ = Open(fonts.cjk);
    } catch (...) {
        if (latin_) TTF_CloseFont(latin_);
        if (latinBold_) TTF_CloseFont(latinBold_);
        throw;
    }
}

TextCache::~TextCache() {
    for (auto& [label, e] : entries_) Release(e);
    TTF_CloseFont(latin_);
    TTF_CloseFont(latinBold_);
    TTF_CloseFont(cjk_);
}

void TextCache::Release(Entry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    e.text = {};
}

TTF_Font* TextCache::FontFor(FontFace face, bool bold) {
    if (face == FontFace::CJK) {
        // The CJK face has no bold cut; the style emboldens it.
        TTF_SetFontStyle(cjk_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        return cjk_;
    }
    return bold ? latinBold_ : latin_;
}

int TextCache::FittingSize(TTF_Font* font, const Key& key) {
    int size = key.pixelSize;
    // A wrapped text or one of several lines is fitted after rendering instead (below).
    if (key.fitWidth <= 0 || key.wrapWidth > 0 || key.text.find('\n') != std::string::npos) return size;
    for (int attempt = 0; attempt < 4 && size > 1; ++attempt) {
        TTF_SetFontSize(font, size);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, key.text.c_str(), &w, &h) != 0 || w <= key.fitWidth) break;
        const int smaller = std::max(1, static_cast<int>(std::floor(size * static_cast<float>(key.fitWidth) / w)));
        if (smaller >= size) break;
        size = smaller;
    }
    return size;
}

bool TextCache::Render(const Key& key, Text& out) {
    TTF_Font* font = FontFor(key.font, key.bold);
    TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    int size = FittingSize(font, key);
    SDL_Surface* surface = nullptr;
    // Too wide for its rectangle: render smaller rather than let it spill or blur. A single
    // line was measured to fit already, so this renders it once.
    for (int attempt = 0; attempt < 4; ++attempt) {
        TTF_SetFontSize(font, size);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, key.wrapWidth);
        if (surface) ++renders_;
        if (!surface || key.fitWidth <= 0 || surface->w <= key.fitWidth || size <= 1) break;
        const int smaller = std::max(1, static_cast<int>(std::floor(size * static_cast<float>(key.fitWidth) / surface->w)));
        if (smaller >= size) break;
        SDL_FreeSurface(surface);
        surface = nullptr;
        size = smaller;
    }
    TTF_SetFontStyle(cjk_, TTF_STYLE_NORMAL);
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

const TextCache::Text* TextCache::Get(const Label& label, int pixelSize, int wrapWidth, int fitWidth) {
    if (label.text.empty() || pixelSize < 1) return nullptr;
    const int size = std::min(pixelSize, kMaxPixelSize);
    const int wrap = label.wrap ? std::max(1, wrapWidth) : 0;
    const int fit = label.wrap ? 0 : std::max(0, fitWidth);
    Entry& e = entries_[&label];
    e.lastUsed = frame_;
    // Compared in place: a label drawn unchanged costs no copy of its text.
    const Key& k = e.key;
    if (e.text.texture && k.text == label.text && k.font == label.font && k.bold == label.bold &&
        k.shadow == label.shadow && k.align == label.align && k.pixelSize == size && k.wrapWidth == wrap &&
        k.fitWidth == fit)
        return &e.text;
    Release(e);
    e.key = Key{label.text, label.font, label.bold, label.shadow, label.align, size, wrap, fit};
    if (!Render(e.key, e.text)) return nullptr;
    return &e.text;
}

void TextCache::EndFrame() {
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
