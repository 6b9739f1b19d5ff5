/*
 * Checks the components that fit a panel or a backdrop to the screen. The first two set their
 * object's anchors while the scene loads, so their tests read the rectangles straight after Load,
 * with no frame run. The backdrop helper instead works over time: a frame adds speed times its
 * length to the position, which shows up in the image's uvRect, so its test feeds frames of chosen
 * lengths.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Image.h"
#include "platform/Scene.h"
#include "shell/BackgroundHelper.h"
#include "shell/FullScreenBlack.h"
#include "shell/SafeArea.h"
#include "support/CaseNames.h"

struct BackgroundHelperProbe {
    static float Pos(const BackgroundHelper& b) { return b.pos; }
    static void SetPos(BackgroundHelper& b, float p) { b.pos = p; }
};

namespace {

struct SafeAreaCase {
    const char* what;
    float screenW, screenH;
    Rect safe;
    Vec2 min, max;  // expected anchors
};
// GoogleTest finds this by its name and argument type when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const SafeAreaCase& c, std::ostream* out) { *out << c.what; }

class SafeAreaTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaTest, AnchorsComeFromTheSafeArea) {
    const SafeAreaCase c = GetParam();
    ScreenMetrics metrics;
    metrics.widthPixels = c.screenW;
    metrics.heightPixels = c.screenH;
    metrics.safeArea = c.safe;
    Scene scene{Services{}, metrics};
    // Authored anchors a fit must replace, or keep when there is nothing to fit to.
    LayoutRect authored = LayoutRect::Fill();
    authored.minAnchor = {0.1f, 0.2f};
    authored.maxAnchor = {0.9f, 0.8f};
    GameObject& panel = scene.Create("Panel", nullptr, authored);
    panel.AddComponent<SafeArea>();
    scene.Load();
    // An anchor is an edge of the safe area divided by the screen size. In the notch case, y 90
    // and height 2190 on 2340 give 90 / 2340 = 0.0385 and 2280 / 2340 = 0.9744.
    EXPECT_NEAR(panel.rect.minAnchor.x, c.min.x, 1e-5) << c.what;
    EXPECT_NEAR(panel.rect.minAnchor.y, c.min.y, 1e-5) << c.what;
    EXPECT_NEAR(panel.rect.maxAnchor.x, c.max.x, 1e-5) << c.what;
    EXPECT_NEAR(panel.rect.maxAnchor.y, c.max.y, 1e-5) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SafeAreaTest,
    ::testing::Values(
        SafeAreaCase{"whole screen", 1080, 2340, {0, 0, 1080, 2340}, {0, 0}, {1, 1}},
        SafeAreaCase{"notch and gesture bar", 1080, 2340, {0, 90, 1080, 2190}, {0, 0.0384615f}, {1, 0.974359f}},
        SafeAreaCase{"rounded corners, landscape", 2340, 1080, {90, 0, 2160, 1080}, {0.0384615f, 0}, {0.961538f, 1}},
        SafeAreaCase{"zero screen keeps the anchors", 0, 0, {0, 0, 0, 0}, {0.1f, 0.2f}, {0.9f, 0.8f}},
        SafeAreaCase{"empty safe area keeps the anchors", 1080, 2340, {0, 90, 0, 0}, {0.1f, 0.2f}, {0.9f, 0.8f}}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST(FullScreenBlackTest, ReachesHalfAParentAboveItsTopAndKeepsItsLowerAnchor) {
    Scene scene{Services{}};
    GameObject& parent = scene.Create("Panel", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 200}));
    LayoutRect cover = LayoutRect::Fill();
    cover.minAnchor = {0.0f, -0.25f};
    GameObject& black = scene.Create("Cover", &parent, cover);
    black.AddComponent<FullScreenBlack>();
    scene.Load();
    // The parent's bottom is at y 540 and its height is 200. Anchors -0.25 and 1.5 put the cover's
    // edges at 540 - 50 = 490 and 540 + 300 = 840, so it is 350 high.
    EXPECT_EQ(black.rect.maxAnchor, (Vec2{1.0f, 1.5f}));
    EXPECT_EQ(black.rect.minAnchor, (Vec2{0.0f, -0.25f}));
    EXPECT_EQ(black.ScreenRect(), (Rect{160, 490, 400, 350}));  // 50 below to 100 above
}

TEST(BackgroundHelperTest, ScrollsWrapsPastOneOnlyAndOnceAFrame) {
    Scene scene{Services{}};
    GameObject& backdrop = scene.Create("Backdrop", nullptr, LayoutRect::Fill());
    Image& image = backdrop.AddComponent<Image>();
    auto& helper = backdrop.AddComponent<BackgroundHelper>();
    helper.speed = 0.25f;
    scene.Load();
    scene.Frame(1.0);
    // 0.25 a second for 1 s. The 3 s after it add 0.75 and land on 1 exactly; 0.4 s more gives
    // 1.1, which wraps to 0.1.
    EXPECT_FLOAT_EQ(BackgroundHelperProbe::Pos(helper), 0.25f);
    EXPECT_EQ(image.uvRect, (Rect{0.25f, 0, 1, 1}));
    scene.Frame(3.0);  // exactly 1 stays 1
    EXPECT_FLOAT_EQ(BackgroundHelperProbe::Pos(helper), 1.0f);
    EXPECT_EQ(image.uvRect, (Rect{1.0f, 0, 1, 1}));
    scene.Frame(0.4);  // just past 1 wraps
    EXPECT_NEAR(BackgroundHelperProbe::Pos(helper), 0.1f, 1e-6);

    // A long frame past 2 takes one width off; the next frames bring it back below 1.
    BackgroundHelperProbe::SetPos(helper, 0.9f);
    // 0.9 + 5 x 0.25 = 2.15, and a single wrap leaves 1.15.
    scene.Frame(5.0);
    EXPECT_NEAR(BackgroundHelperProbe::Pos(helper), 1.15f, 1e-5);
    // No time passes, so the change to 0.15 comes from the wrap alone.
    scene.Frame(0.0);
    EXPECT_NEAR(BackgroundHelperProbe::Pos(helper), 0.15f, 1e-5);

    helper.speed = 0.0f;  // a still backdrop
    scene.Frame(10.0);
    EXPECT_NEAR(image.uvRect.x, 0.15f, 1e-5);
}

}  // namespace
