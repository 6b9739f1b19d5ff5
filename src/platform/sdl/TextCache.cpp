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

std::uint32_t Pack(const Color& c, bool withAlpha) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return (ch(c.r) << 24) | (ch(c.g) << 16) | (ch(c.b) << 8) | (withAlpha ? ch(c.a) : 255u);
}

SDL_Color Unpack(std::uint32_t v) {
    return SDL_Color{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
                     static_cast<Uint8>(v)};
}

TTF_Font* Open(const FontFile& f) {
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), 32, f.index);
    if (!font) throw std::runtime_error("cannot open font " + f.path + ": " + TTF_GetError());
    return font;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontSet& fonts) : renderer_(renderer), cjkFile_(fonts.cjk) {
    try {
        latin_ = Open(fonts.latin);
        latinBold_ = Open(fonts.latinBold);
        // The CJK face is opened when a text first needs it: in the browser it is not
        // downloaded before that.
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
    if (cjk_) TTF_CloseFont(cjk_);
}

void TextCache::Release(Entry& e) {
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
    if (e.text.shadow) SDL_DestroyTexture(e.text.shadow);
    e.text = {};
}

TTF_Font* TextCache::FontFor(FontFace face, bool bold) {
    if (face == FontFace::CJK && !cjk_ && !cjkMissing_) {
        const FontAvailability state = PrepareFontFile(cjkFile_);
        if (state == FontAvailability::Loading) return nullptr;  // drawn once it is here
        if (state == FontAvailability::Ready) cjk_ = Open(cjkFile_);
        cjkMissing_ = state == FontAvailability::Missing;
    }
    if (face == FontFace::CJK && cjk_) {
        // The CJK face has no bold cut; the style emboldens it.
        TTF_SetFontStyle(cjk_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        return cjk_;
    }
    return bold ? latinBold_ : latin_;
}

bool TextCache::Render(const Key& key, Text& out) {
    TTF_Font* font = FontFor(key.font, key.bold);
    if (!font) return false;
    TTF_SetFontWrappedAlign(font, key.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    int size = key.pixelSize;
    int wrapWidth = key.wrapWidth;
    SDL_Surface* surface = nullptr;
    // Too wide for its rectangle: render smaller rather than let it spill or blur; at the
    // smallest size allowed, take more lines instead.
    for (int attempt = 0; attempt < 5; ++attempt) {
        TTF_SetFontSize(font, size);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), Unpack(key.rgb), wrapWidth);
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
    ++renders_;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.width = surface->w;
    out.height = surface->h;
    SDL_FreeSurface(surface);
    if (key.shadow) {
        SDL_Color shade = Unpack(key.shadowRgba);
        const Uint8 shadeAlpha = shade.a;
        shade.a = 255;
        if (SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), shade, wrapWidth)) {
            out.shadow = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            if (out.shadow) {
                SDL_SetTextureBlendMode(out.shadow, SDL_BLENDMODE_BLEND);
                SDL_SetTextureAlphaMod(out.shadow, shadeAlpha);
            }
        }
        out.shadowOffset = std::max(1, static_cast<int>(std::lround(size * 0.06)));
    }
    if (cjk_) TTF_SetFontStyle(cjk_, TTF_STYLE_NORMAL);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out.texture != nullptr;
}

const TextCache::Text* TextCache::Get(const Label& label, int pixelSize, int wrapWidth, int fitWidth,
                                      int minPixelSize) {
    if (label.text.empty() || pixelSize < 1) return nullptr;
    Key key;
    key.text = label.text;
    key.rgb = Pack(label.color, false);
    key.shadowRgba = Pack(label.shadowColor, true);
    key.font = label.font;
    key.bold = label.bold;
    key.shadow = label.shadow;
    key.align = label.align;
    key.pixelSize = std::min(pixelSize, kMaxPixelSize);
    key.wrapWidth = label.wrap ? std::max(1, wrapWidth) : 0;
    key.fitWidth = label.wrap ? 0 : std::max(0, fitWidth);
    key.minPixelSize = std::clamp(minPixelSize, 0, key.pixelSize);

    Entry& e = entries_[&label];
    e.lastUsed = frame_;
    if (e.text.texture && e.key == key) return &e.text;
    Release(e);
    e.key = key;
    if (!Render(key, e.text)) return nullptr;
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
