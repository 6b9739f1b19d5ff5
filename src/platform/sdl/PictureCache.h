#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct Shape;

// Pictures as textures, rasterised from SVG at the pixel size they are drawn and cached by
// (file, size). Generated shapes are written as SVG text and rasterised the same way.
// Textures not drawn recently are dropped once the cache outgrows its budget.
class PictureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture file at `path` rasterised at about width x height pixels; nullptr when
    // it is missing or unreadable (a warning naming it is printed once).
    const Texture* Picture(const std::string& path, int width, int height);
    // A generated shape at width x height pixels; `pixelsPerUnit` converts the shape's
    // reference-pixel corner radius and stroke width.
    const Texture* ShapeTexture(const Shape& shape, int width, int height, float pixelsPerUnit);

    // Called once per drawn frame: drops the least recently used textures over budget.
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

    // The SVG document of a shape at a pixel size (also what the tests read).
    static std::string ShapeSvg(const Shape& shape, int width, int height, float pixelsPerUnit);

private:
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    const Texture* Rasterise(const std::string& key, const std::string& svg, int width, int height,
                             const std::string& what);
    const std::string* FileText(const std::string& path);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::optional<std::string>> files_;
    std::set<std::string> warned_;
    std::string key_;  // the key being looked up
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
};
