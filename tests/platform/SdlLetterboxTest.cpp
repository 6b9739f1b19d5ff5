#include <gtest/gtest.h>

#include <cctype>

#include <cmath>

#include "platform/sdl/Letterbox.h"

namespace {

// Readable test names for table rows: the row's text with everything but letters and digits
// turned into '_', and its index so names stay unique.
std::string RowName(size_t index, const std::string& text) {
    std::string name;
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name + "_" + std::to_string(index);
}

struct LetterboxCase {
    float width, height;
    float scale, offsetX, offsetY;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsCentresAndMapsBothWays) {
    const LetterboxCase c = GetParam();
    const Letterbox box = Letterbox::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
    EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);

    // The reference corners land on the viewport corners (y flips: reference y is up).
    const Vec2 bottomLeft = box.ToOutput({0, 0});
    EXPECT_FLOAT_EQ(bottomLeft.x, c.offsetX);
    EXPECT_FLOAT_EQ(bottomLeft.y, c.offsetY + 1280 * c.scale);
    const Vec2 topLeft = box.ToReference({c.offsetX, c.offsetY});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3);
    EXPECT_NEAR(topLeft.y, 1280.0f, 1e-3);
    const Vec2 centre = box.ToReference({c.width / 2, c.height / 2});
    EXPECT_NEAR(centre.x, 360.0f, 1e-3);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3);

    // Round trip for a few points, including one in a bar (outside 0..720).
    for (Vec2 p : {Vec2{100, 200}, Vec2{719, 1}, Vec2{-50, 640}}) {
        const Vec2 back = box.ToReference(box.ToOutput(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }

    // A rectangle near the top of the reference screen is near the top of the output.
    const Rect r = box.ToOutputRect({0, 1180, 720, 100});
    EXPECT_FLOAT_EQ(r.x, c.offsetX);
    EXPECT_NEAR(r.y, c.offsetY, 1e-3);
    EXPECT_FLOAT_EQ(r.w, 720 * c.scale);
    EXPECT_FLOAT_EQ(r.h, 100 * c.scale);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(LetterboxCase{540, 960, 0.75f, 0, 0},     // the window
                                           LetterboxCase{1080, 1920, 1.5f, 0, 0},    // a phone
                                           LetterboxCase{1280, 720, 0.5625f, 437.5f, 0},  // wide: side bars
                                           LetterboxCase{720, 1600, 1.0f, 0, 160}),  // tall: bars above and below
                         [](const auto& info) {
                             return RowName(info.index, std::to_string(static_cast<int>(info.param.width)) + "x" +
                                                            std::to_string(static_cast<int>(info.param.height)));
                         });

TEST(LetterboxTest, DegenerateOutputStillMapsFinitely) {
    const Letterbox box = Letterbox::Fit(0, 0);
    EXPECT_GT(box.scale, 0.0f);
    const Vec2 p = box.ToReference({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
