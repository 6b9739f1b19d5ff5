#pragma once
#include <vector>

#include "platform/Math.h"

// How a picture is laid onto the output as pieces of its texture: its texture-coordinate
// rectangle, wrapping at whole numbers, split into tiles, and a repeating picture carried
// out to the clip's edges. Pure arithmetic, so it is tested without a renderer.

// A texture wrapping many times over is drawn as at most this many pieces along each axis.
inline constexpr int kMaxTileSplits = 32;

// A rectangle of texels, top-left origin.
struct TexelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const TexelRect&) const = default;
};

// One copy of (part of) the texture onto the output. Each piece is drawn mirrored the way
// its object is, so a source reads the right way round in its flipped place.
struct TilePiece {
    bool wholeTexture = false;  // the whole texture; `source` is unused
    TexelRect source;
    Rect destination;  // output pixels, top-left origin
};

struct TileRequest {
    Rect destination;                       // output pixels, top-left origin, positive size
    Rect clip;                              // where drawing may reach, output pixels
    Rect uv;                                // texture coordinates (y up) shown on `destination`, positive size
    bool flipX = false, flipY = false;      // the object is mirrored
    bool repeatX = false, repeatY = false;  // the tiling goes on out to the clip's edges
    bool stretches = false;                 // one colour: it reaches the edges stretched
    int textureWidth = 0, textureHeight = 0;
};

// Fills `pieces` (emptied first; at most kMaxTileSplits squared of them) in drawing order,
// rows bottom-up in texture coordinates and left to right within a row. Returns the output
// rectangle the pieces cover.
Rect PlanTiles(const TileRequest& request, std::vector<TilePiece>& pieces);
