/*
 * Checks how PlanTiles splits a picture into pieces, pairing a part of the texture with the place
 * where it is drawn. A table row holds a request, the area the plan must report as covered and the
 * pieces it must produce, in order. Small builder functions keep the rows short: Request sets the
 * geometry, and wrappers around it switch on repeating, mirroring or stretching. A separate test
 * covers the limit on the number of pieces.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/sdl/Tiling.h"

namespace {

struct TilingCase {
    // Used unchanged as the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    std::string name;
    TileRequest request;
    // Compared with the rectangle PlanTiles returns, which grows from the destination to the clip
    // along a repeating axis.
    Rect covered;
    // Order counts, since the pieces are compared index by index.
    std::vector<TilePiece> pieces;
};

// Failures name the row rather than print its bytes.
void PrintTo(const TilingCase& c, std::ostream* os) { *os << c.name; }

// The repeat, flip and stretch flags keep the defaults of TileRequest. The rows rely on those
// being off, as the wrappers below can only switch them on.
TileRequest Request(Rect destination, Rect clip, Rect uv, int textureWidth, int textureHeight) {
    TileRequest r;
    r.destination = destination;
    r.clip = clip;
    r.uv = uv;
    r.textureWidth = textureWidth;
    r.textureHeight = textureHeight;
    return r;
}

// Like the wrappers after it, this takes the request by value and returns the changed copy, so
// calls can be nested inside a table row. Each one sets a flag of its own, so the nesting order
// makes no difference.
TileRequest RepeatX(TileRequest r) {
    r.repeatX = true;
    return r;
}
TileRequest RepeatY(TileRequest r) {
    r.repeatY = true;
    return r;
}
TileRequest FlipX(TileRequest r) {
    r.flipX = true;
    return r;
}
TileRequest FlipY(TileRequest r) {
    r.flipY = true;
    return r;
}
// Marks a picture that may be stretched instead of tiled, as the one-colour rows do.
TileRequest Stretches(TileRequest r) {
    r.stretches = true;
    return r;
}

// The source stays empty because the test doesn't compare it for a whole-texture piece.
TilePiece Whole(Rect destination) { return {true, {}, destination}; }
// The source is in texels with row 0 at the top of the picture, unlike the request's uv, which is
// in fractions of the texture and runs up.
TilePiece Part(TexelRect source, Rect destination) { return {false, source, destination}; }

// Destinations are worked out in floating point, so they get a small tolerance. Texel sources are
// compared exactly in the test itself.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-3) << what;
    EXPECT_NEAR(actual.h, expected.h, 1e-3) << what;
}

const Rect kFull{0, 0, 1, 1};
// Large enough to contain the destination of each table row that uses it, so the clip cuts nothing
// there.
const Rect kWideClip{0, 0, 400, 400};

class TilingTest : public ::testing::TestWithParam<TilingCase> {};

TEST_P(TilingTest, PiecesCoverTheDestinationWithTheRightTexels) {
    const TilingCase& c = GetParam();
    // The vector starts with a stale piece on purpose: PlanTiles has to replace the contents, and
    // appending would make the count below one too high.
    std::vector<TilePiece> pieces{Whole({1, 2, 3, 4})};  // left over from another picture
    ExpectRect(PlanTiles(c.request, pieces), c.covered, "covered");
    // This must stop the test on a mismatch, because the loop indexes both lists by the size of
    // the first.
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string what = "piece " + std::to_string(i);
        EXPECT_EQ(pieces[i].wholeTexture, c.pieces[i].wholeTexture) << what;
        if (!c.pieces[i].wholeTexture) {
            EXPECT_EQ(pieces[i].source, c.pieces[i].source) << what;
        }
        ExpectRect(pieces[i].destination, c.pieces[i].destination, what);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TilingTest,
    ::testing::Values(TilingCase{"NoRepeatIsTheWholeTextureOnce",
                                 Request({10, 20, 100, 50}, kWideClip, kFull, 100, 50),
                                 {10, 20, 100, 50},
                                 {Whole({10, 20, 100, 50})}},
                      TilingCase{"TextureRectangleRightHalf",
                                 Request({10, 20, 100, 50}, kWideClip, {0.5f, 0, 0.5f, 1}, 200, 50),
                                 {10, 20, 100, 50},
                                 {Part({100, 0, 100, 50}, {10, 20, 100, 50})}},
                      // Texture coordinates run up, texture rows down: the upper half is rows 0..19.
                      TilingCase{"TextureRectangleUpperHalfIsTheFirstRows",
                                 Request({0, 0, 40, 40}, kWideClip, {0, 0.5f, 1, 0.5f}, 40, 40),
                                 {0, 0, 40, 40},
                                 {Part({0, 0, 40, 20}, {0, 0, 40, 40})}},
                      TilingCase{"TextureRectanglePastOneWrapsAround",
                                 Request({0, 0, 200, 10}, kWideClip, {0.5f, 0, 1, 1}, 100, 10),
                                 {0, 0, 200, 10},
                                 {Part({50, 0, 50, 10}, {0, 0, 100, 10}), Part({0, 0, 50, 10}, {100, 0, 100, 10})}},
                      TilingCase{"RepeatXReachesBothClipEdges",
                                 RepeatX(Request({100, 0, 50, 50}, {0, 0, 200, 50}, kFull, 50, 50)),
                                 {0, 0, 200, 50},
                                 {Part({0, 0, 50, 50}, {0, 0, 50, 50}), Part({0, 0, 50, 50}, {50, 0, 50, 50}),
                                  Part({0, 0, 50, 50}, {100, 0, 50, 50}), Part({0, 0, 50, 50}, {150, 0, 50, 50})}},
                      // Rows go bottom-up: the first piece is the lowest (a partial tile, the picture's
                      // upper half), and the object's own tile stays where the object is (y 100).
                      TilingCase{"RepeatYReachesBothClipEdges",
                                 RepeatY(Request({0, 100, 50, 50}, {0, 0, 50, 225}, kFull, 50, 50)),
                                 {0, 0, 50, 225},
                                 {Part({0, 0, 50, 25}, {0, 200, 50, 25}), Part({0, 0, 50, 50}, {0, 150, 50, 50}),
                                  Part({0, 0, 50, 50}, {0, 100, 50, 50}), Part({0, 0, 50, 50}, {0, 50, 50, 50}),
                                  Part({0, 0, 50, 50}, {0, 0, 50, 50})}},
                      TilingCase{"PartialLastTileTakesPartOfTheTexture",
                                 RepeatX(Request({0, 0, 50, 50}, {0, 0, 125, 50}, kFull, 50, 50)),
                                 {0, 0, 125, 50},
                                 {Part({0, 0, 50, 50}, {0, 0, 50, 50}), Part({0, 0, 50, 50}, {50, 0, 50, 50}),
                                  Part({0, 0, 25, 50}, {100, 0, 25, 50})}},
                      // Mirrored, the tiling runs from the right: the object's own tile stays at x 0 and
                      // the partial tile at the far end shows the other half of the picture.
                      TilingCase{"FlipXRepeatKeepsTheObjectsOwnTileInPlace",
                                 FlipX(RepeatX(Request({0, 0, 50, 50}, {0, 0, 125, 50}, kFull, 50, 50))),
                                 {0, 0, 125, 50},
                                 {Part({25, 0, 25, 50}, {100, 0, 25, 50}), Part({0, 0, 50, 50}, {50, 0, 50, 50}),
                                  Part({0, 0, 50, 50}, {0, 0, 50, 50})}},
                      // Mirrored, the tiling starts at the top; the partial tile at the bottom edge shows
                      // the picture's lower half.
                      TilingCase{"FlipYRepeatKeepsTheObjectsOwnTileInPlace",
                                 FlipY(RepeatY(Request({0, 100, 50, 50}, {0, 0, 50, 225}, kFull, 50, 50))),
                                 {0, 0, 50, 225},
                                 {Part({0, 0, 50, 50}, {0, 0, 50, 50}), Part({0, 0, 50, 50}, {0, 50, 50, 50}),
                                  Part({0, 0, 50, 50}, {0, 100, 50, 50}), Part({0, 0, 50, 50}, {0, 150, 50, 50}),
                                  Part({0, 25, 50, 25}, {0, 200, 50, 25})}},
                      TilingCase{"FlipYPutsTheFirstRowOnTop",
                                 FlipY(Request({0, 0, 10, 20}, kWideClip, {0, 0, 1, 2}, 10, 10)),
                                 {0, 0, 10, 20},
                                 {Part({0, 0, 10, 10}, {0, 0, 10, 10}), Part({0, 0, 10, 10}, {0, 10, 10, 10})}},
                      TilingCase{"UnflippedTheFirstRowIsAtTheBottom",
                                 Request({0, 0, 10, 20}, kWideClip, {0, 0, 1, 2}, 10, 10),
                                 {0, 0, 10, 20},
                                 {Part({0, 0, 10, 10}, {0, 10, 10, 10}), Part({0, 0, 10, 10}, {0, 0, 10, 10})}},
                      // One colour needs no tiles: it stretches out to the clip, its texture rectangle aside.
                      TilingCase{"OneColourStretchesToTheClip",
                                 Stretches(RepeatX(RepeatY(Request({100, 100, 50, 50}, {0, 0, 300, 300},
                                                                   {0.25f, 0, 0.5f, 1}, 4, 4)))),
                                 {0, 0, 300, 300},
                                 {Whole({0, 0, 300, 300})}},
                      TilingCase{"OneColourWithoutRepeatKeepsItsTextureRectangle",
                                 Stretches(Request({0, 0, 40, 40}, kWideClip, {0, 0, 0.5f, 1}, 8, 4)),
                                 {0, 0, 40, 40},
                                 {Part({0, 0, 4, 4}, {0, 0, 40, 40})}},
                      // A tile that rounds to no texel still takes one, so no gap opens at the edge.
                      TilingCase{"ASliverOfATileTakesOneTexel",
                                 Request({0, 0, 101, 10}, kWideClip, {0, 0, 1.01f, 1}, 10, 10),
                                 {0, 0, 101, 10},
                                 {Part({0, 0, 10, 10}, {0, 0, 100, 10}), Part({0, 0, 1, 10}, {100, 0, 1, 10})}}),
    [](const auto& info) { return info.param.name; });

// A uv width of 100 repeats the texture 100 times across 1000 pixels, 10 pixels a tile. The plan
// must stop at kMaxTileSplits pieces, so one request can't grow the list without bound. The check
// needs that constant to be no more than 100, as there are no further tiles to reach it.
TEST(TilingTest, ATextureWrappingManyTimesIsCappedInPieces) {
    std::vector<TilePiece> pieces;
    PlanTiles(Request({0, 0, 1000, 10}, kWideClip, {0, 0, 100, 1}, 10, 10), pieces);
    EXPECT_EQ(pieces.size(), static_cast<size_t>(kMaxTileSplits));
    // Reaching the limit must not change how the texture is cut: the pieces that are kept still
    // take the full 10x10 texels.
    for (const TilePiece& p : pieces) EXPECT_EQ(p.source, (TexelRect{0, 0, 10, 10}));
}

}  // namespace
