#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Label.h"
#include "platform/sdl/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Rendered label texts, one entry per Label object. A label is rendered again only when
// what it shows changes: text, font, pixel size or the width it must fit; its colours are
// applied when it is drawn. A text too wide for its rectangle is measured smaller first and
// rendered once, at the size that fits.
class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;  // white: drawn with the label's colour (and the
                                         // shadow's, once more, behind it)
        bool shadow = false;
        int width = 0;
        int height = 0;
        int shadowOffset = 0;
    };

    // Opens the faces; throws std::runtime_error naming a file that cannot be opened.
    TextCache(SDL_Renderer* renderer, const FontSet& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label's text at `pixelSize`, wrapped at `wrapWidth` pixels when the label wraps,
    // and made smaller when it would be wider than `fitWidth` pixels (0: no limit), though
    // not below `minPixelSize`: there it breaks onto more lines instead (0: no floor).
    // nullptr for an empty text.
    const Text* Get(const Label& label, int pixelSize, int wrapWidth, int fitWidth, int minPixelSize = 0);

    // Called once per drawn frame: forgets labels that have not been drawn for a while.
    void EndFrame();
    // How many times a text was rendered, every attempt counted (the tests check the cache
    // holds and that a text too wide is not rendered twice).
    std::uint64_t renderCount() const { return renders_; }

private:
    struct Key {
        std::string text;
        FontFace font = FontFace::Latin;
        bool bold = false;
        bool shadow = false;
        TextAlign align = TextAlign::Center;
        int pixelSize = 0;
        int wrapWidth = 0;
        int fitWidth = 0;
        int minPixelSize = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key key;
        Text text;
        std::uint64_t lastUsed = 0;
    };
    void Release(Entry& e);
    bool Render(const Key& key, Text& out);
    // The size (and, at the smallest size allowed, the wrapping) at which `key`'s text fits
    // its width, measured without rendering.
    struct Fit {
        int size;
        int wrapWidth;
    };
    Fit FittingSize(const Key& key);
    // The face at a pixel size, opened on first use; nullptr while the CJK face is still
    // on its way. Throws std::runtime_error naming a file that cannot be opened.
    TTF_Font* FontAt(FontFace face, bool bold, int size);

    struct SizedFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    FontSet files_;
    // Whether the CJK face's file is there; Loading until it has been asked (and while the
    // browser still downloads it).
    FontAvailability cjk_ = FontAvailability::Loading;
    std::map<std::pair<int, int>, SizedFont> fonts_;  // (face, pixel size)
    std::unordered_map<const Label*, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t renders_ = 0;
};
