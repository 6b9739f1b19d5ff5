/*
 * Checks how the 720-wide canvas is fitted to a screen and how points and rectangles map between
 * the two. A table row gives a screen size with the canvas height, scale and offsets it must lead
 * to. The canvas size comes from ScreenMetrics and is then passed to Letterbox::Fit, so a wrong
 * canvas height also upsets the mapping checks after it. Reference y runs up while output y runs
 * down, hence the flipped corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "platform/Scene.h"
#include "platform/sdl/Letterbox.h"
#include "support/CaseNames.h"

namespace {

struct LetterboxCase {
    float width, height;
    // The height is in reference units, the offsets in output pixels.
    float canvasHeight, scale, offsetX, offsetY;
};
// The casts give 540x960 rather than 540.000000x960.000000. Test names are built from this text
// too, so two rows must not share a screen size.
std::string ScreenSize(const LetterboxCase& c) {
    return std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height));
}
void PrintTo(const LetterboxCase& c, std::ostream* out) {
    *out << ScreenSize(c) << " screen: canvas 720x" << c.canvasHeight << " at scale " << c.scale << ", offset ("
         << c.offsetX << ", " << c.offsetY << ")";
}

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, TheCanvasFollowsTheScreenAndMapsBothWays) {
    const LetterboxCase c = GetParam();
    ScreenMetrics metrics;
    metrics.widthPixels = c.width;
    metrics.heightPixels = c.height;
    const Vec2 canvas = metrics.CanvasSize();
    EXPECT_FLOAT_EQ(canvas.x, 720.0f);
    EXPECT_NEAR(canvas.y, c.canvasHeight, 1e-3);
    const Letterbox box = Letterbox::Fit(c.width, c.height, canvas);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);

    // The canvas corners land on the viewport corners (y flips: canvas y is up).
    const Vec2 bottomLeft = box.ToOutput({0, 0});
    EXPECT_NEAR(bottomLeft.x, c.offsetX, 1e-3);
    EXPECT_NEAR(bottomLeft.y, c.offsetY + c.canvasHeight * c.scale, 1e-2);
    const Vec2 topLeft = box.ToReference({c.offsetX, c.offsetY});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3);
    EXPECT_NEAR(topLeft.y, c.canvasHeight, 1e-2);
    const Vec2 centre = box.ToReference({c.width / 2, c.height / 2});
    EXPECT_NEAR(centre.x, 360.0f, 1e-3);
    EXPECT_NEAR(centre.y, c.canvasHeight / 2, 1e-2);

    // Round trip for a few points, including one beyond the canvas (outside 0..720).
    for (Vec2 p : {Vec2{100, 200}, Vec2{719, 1}, Vec2{-50, 640}}) {
        // On the 1280x720 screen x -50 maps to 437.5 - 50 * 0.5625 = 409.375, inside the left bar.
        // A mapping that clamped to the canvas would come back as 0.
        const Vec2 back = box.ToReference(box.ToOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-2);
    }

    // A rectangle along the top of the canvas is along the top of the viewport.
    const Rect r = box.ToOutputRect({0, c.canvasHeight - 100, 720, 100});
    EXPECT_NEAR(r.x, c.offsetX, 1e-3);
    // The reference rectangle is given by its lower edge, the output one by its upper edge.
    // Mapping y 1180 of a 1280 canvas alone would land 100 * scale pixels too low.
    EXPECT_NEAR(r.y, c.offsetY, 1e-2);
    EXPECT_FLOAT_EQ(r.w, 720 * c.scale);
    EXPECT_FLOAT_EQ(r.h, 100 * c.scale);
}

// For 1280x720, 720 / 1280 gives scale 0.5625, the canvas is 405 px wide and (1280 - 405) / 2 =
// 437.5 is left on either side.
INSTANTIATE_TEST_SUITE_P(Screens, LetterboxTest,
                         ::testing::Values(LetterboxCase{540, 960, 1280, 0.75f, 0, 0},   // the window, 9:16
                                           LetterboxCase{1080, 1920, 1280, 1.5f, 0, 0},  // 9:16 phone
                                           LetterboxCase{1080, 2160, 1440, 1.5f, 0, 0},  // 1:2
                                           LetterboxCase{1080, 2340, 1560, 1.5f, 0, 0},  // 9:19.5: no bars any more
                                           LetterboxCase{1440, 3200, 1600, 2.0f, 0, 0},  // 9:20
                                           LetterboxCase{1280, 720, 1280, 0.5625f, 437.5f,
                                                         0},                               // landscape: canvas centred
                                           LetterboxCase{960, 960, 1280, 0.75f, 210, 0},   // wider than 9:16
                                           LetterboxCase{720, 2000, 1800, 1.0f, 0, 100}),  // taller than 0.4
                         [](const auto& info) { return CaseName(ScreenSize(info.param)); });

// With no screen area the canvas falls back to 720x1280, and the scale must stay above zero
// because mapping back to reference units has to undo it.
TEST(LetterboxTest, DegenerateOutputStillMapsFinitely) {
    ScreenMetrics empty;
    empty.widthPixels = 0;
    empty.heightPixels = 0;
    EXPECT_EQ(empty.CanvasSize(), (Vec2{720, 1280}));
    const Letterbox box = Letterbox::Fit(0, 0, empty.CanvasSize());
    EXPECT_GT(box.scale, 0.0f);
    const Vec2 p = box.ToReference({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
