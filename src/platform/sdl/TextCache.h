#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/Label.h"
#include "platform/sdl/Fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Rendered label texts, one entry per Label object. A label is rendered again only when
// what it shows changes: text, colour, font, pixel size or the width it must fit.
class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        SDL_Texture* shadow = nullptr;  // same text in the shadow colour, or nullptr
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
    // How many times a texture was made (the tests check the cache holds).
    std::uint64_t renderCount() const { return renders_; }

private:
    struct Key {
        std::string text;
        std::uint32_t rgb = 0;
        std::uint32_t shadowRgba = 0;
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
    TTF_Font* FontFor(FontFace face, bool bold);

    SDL_Renderer* renderer_;
    FontFile cjkFile_;
    bool cjkMissing_ = false;
    TTF_Font* latin_ = nullptr;
    TTF_Font* latinBold_ = nullptr;
    TTF_Font* cjk_ = nullptr;
    std::unordered_map<const Label*, Entry> entries_;
    std::uint64_t frame_ = 1;
    std::uint64_t renders_ = 0;
};
