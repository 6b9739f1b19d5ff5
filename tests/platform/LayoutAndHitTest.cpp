/*
 * Checks how a scene places its objects, finds them by path, decides which one a press reaches,
 * scrolls a view and plays clips. Rectangles are worked out from anchors, pivot, size and scale
 * whenever they are asked for, and hit testing uses the same geometry. Input is only queued at
 * first; a call to Frame handles it and moves animations on by the given seconds. Tests that need
 * input or animation therefore build their objects, call Load and then step frames by hand.
 */
#include <gtest/gtest.h>

#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

namespace {

TEST(LayoutTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    Scene scene{Services{}};
    // A 200x100 box centred, moved up by 35.
    auto& box = scene.Create("Box", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 35}, {200, 100}));
    // An object without a parent is laid out in a 720x1280 area with y pointing up, so its centre
    // is (360, 640). The left edge is 360 - 100 = 260 and the bottom is 640 + 35 - 50 = 625.
    EXPECT_EQ(box.ScreenRect(), (Rect{260, 625, 200, 100}));
    // Stretched to the parent's width with 10 px margins, 50 px tall at the top edge.
    LayoutRect bar;
    bar.minAnchor = {0, 1};
    bar.maxAnchor = {1, 1};
    bar.pivot = {0.5f, 1};
    // Size is added to the span between the anchors: 200 - 20 = 180 wide, and 0 + 50 = 50 tall, as
    // both anchors lie on the top edge.
    bar.size = {-20, 50};
    auto& top = scene.Create("Bar", &box, bar);
    // The box's top is 625 + 100 = 725, and with the pivot on the bar's own top edge its bottom is
    // 725 - 50 = 675. Centred on 360, the left edge is 360 - 90 = 270.
    EXPECT_EQ(top.ScreenRect(), (Rect{270, 675, 180, 50}));
}

TEST(LayoutTest, ScaleIsAroundThePivotAndInheritedByChildren) {
    Scene scene{Services{}};
    auto& window = scene.Create("W", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
    auto& child = scene.Create("C", &window, LayoutRect::At({1, 1}, {0, 0}, {100, 100}, {1, 1}));
    // Set after both objects exist: the rectangles must follow later changes to the scale.
    window.rect.scale = {0.5f, 0.5f};
    EXPECT_EQ(window.ScreenRect(), (Rect{260, 540, 200, 200}));
    // The scaled window's top right corner is (460, 740). The child hangs there by its own top
    // right corner, now 50x50, so it starts at (410, 690).
    EXPECT_EQ(child.ScreenRect(), (Rect{410, 690, 50, 50}));
}

TEST(LayoutTest, WorldPositionAndReparentKeepingPosition) {
    Scene scene{Services{}};
    auto& a = scene.Create("A", nullptr, LayoutRect::At({0, 0}, {100, 200}, {10, 10}));
    auto& b = scene.Create("B", nullptr, LayoutRect::At({1, 1}, {-100, -100}, {10, 10}));
    // World units are 100 pixels, so the pivot at pixel (100, 200) is at (1, 2).
    EXPECT_FLOAT_EQ(a.WorldPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(a.WorldPosition().y, 2.0f);
    // B sits near the opposite corner, at pixel (620, 1180), so A stays in place only if its
    // position is recalculated against the new parent.
    a.SetParent(&b, true);
    EXPECT_FLOAT_EQ(a.WorldPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(a.WorldPosition().y, 2.0f);
    // Moves in world units, not pixels: 2 + 1.3 = 3.3.
    a.Translate({0, 1.3f});
    EXPECT_NEAR(a.WorldPosition().y, 3.3f, 1e-5);
    EXPECT_EQ(scene.Find("B/A"), &a);
}

TEST(SceneFindTest, APathReachesItsLastNameBelowAnyObjectOfTheFirst) {
    Scene scene{Services{}};
    auto& first = scene.Create("Row");
    scene.Create("Label", &first);
    auto& second = scene.Create("Row");
    auto& deep = scene.Create("Inner", &second);
    auto& price = scene.Create("Price", &deep);
    EXPECT_EQ(scene.Find("Row/Price"), &price);  // the first Row has none
    EXPECT_EQ(scene.Find("Row/Inner/Price"), &price);
    EXPECT_EQ(scene.Find("Price"), &price);
    EXPECT_EQ(scene.Find("Row/Nothing"), nullptr);
    EXPECT_EQ(scene.Find("Row/"), nullptr);
    EXPECT_EQ(scene.Find(""), nullptr);
    // Switching off the second Row hides everything below it from Find, while FindAny still looks
    // there.
    second.SetActive(false);
    EXPECT_EQ(scene.Find("Row/Price"), nullptr);
    EXPECT_EQ(scene.FindAny("Row/Price"), &price);
}

// A 400x400 button in the middle of the screen, with its clicks counted. Load is left to the
// tests, as some add objects first.
struct HitFixture : ::testing::Test {
    Scene scene{Services{}};
    Button* back = nullptr;
    int backClicks = 0;
    void SetUp() override {
        auto& o = scene.Create("Back", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400}));
        back = &o.AddComponent<Button>();
        back->onClick.push_back([this] { ++backClicks; });
    }
    // Both events wait in the queue until Frame, which handles the press and the release in order
    // within a single frame.
    void Click(Vec2 p) {
        scene.input().QueuePointer({PointerEvent::Kind::Down, p});
        scene.input().QueuePointer({PointerEvent::Kind::Up, p});
        scene.Frame(1.0 / 60);
    }
};

TEST_F(HitFixture, TopmostButtonWinsAndLabelsOrPlainPicturesDoNotBlock) {
    scene.Load();
    const Vec2 centre{360, 640};
    EXPECT_EQ(scene.HitTest(centre), back);
    // A plain decoration on top lets the press through.
    scene.Create("Decor", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 400})).AddComponent<Image>();
    EXPECT_EQ(scene.HitTest(centre), back);
    // A child picture of the button reaches the button.
    auto& icon = scene.Create("Icon", &back->gameObject(), LayoutRect::Fill());
    // The icon blocks the pointer and lies on top, but has no button of its own, so the press goes
    // up to the parent that has one.
    icon.AddComponent<Image>().blocksPointer = true;
    EXPECT_EQ(scene.HitTest(centre), back);
    Click(centre);
    EXPECT_EQ(backClicks, 1);
}

TEST_F(HitFixture, BlockingWindowStopsThePressAndDisabledCanvasHidesIt) {
    auto& window = scene.Create("Window", nullptr, LayoutRect::Fill());
    // The window is created after the button and so lies above it. Blocking without a button here
    // or in a parent means the press reaches nothing, rather than falling through.
    window.AddComponent<Image>().blocksPointer = true;
    auto& canvas = window.AddComponent<Canvas>();
    scene.Load();
    EXPECT_EQ(scene.HitTest({360, 640}), nullptr);
    Click({360, 640});
    EXPECT_EQ(backClicks, 0);
    canvas.drawingEnabled = false;  // the window stays active but is neither drawn nor hit
    EXPECT_TRUE(window.activeInHierarchy());
    EXPECT_EQ(scene.HitTest({360, 640}), back);
}

TEST_F(HitFixture, NonInteractableButtonIgnoresThePressAndAMovedReleaseDoesNotClick) {
    scene.Load();
    back->interactable = false;
    Click({360, 640});
    EXPECT_EQ(backClicks, 0);
    back->interactable = true;
    scene.input().QueuePointer({PointerEvent::Kind::Down, {360, 640}});
    // The button spans x 160 to 560 and y 440 to 840, so this release is outside it. A click needs
    // both press and release on the button.
    scene.input().QueuePointer({PointerEvent::Kind::Up, {10, 10}});
    scene.Frame(1.0 / 60);
    EXPECT_EQ(backClicks, 0);
}

TEST(ScrollViewTest, DragAndWheelMoveTheContentWithinRange) {
    Scene scene{Services{}};
    auto& view = scene.Create("View", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {400, 500}));
    view.AddComponent<Image>().blocksPointer = true;
    auto& content = scene.Create("Content", &view);
    // The content is 1500 tall in a view of 500, which leaves a range of 1000 to scroll.
    content.rect.size = {0, 1500};
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &content;
    scene.Load();
    // 1 is the top of the content and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll.verticalPosition, 1.0f);
    // Drag up by 500 px: half of the 1000 px range.
    scene.input().QueuePointer({PointerEvent::Kind::Down, {360, 500}});
    // The view ends at y 890, so the drag must keep counting after the pointer has left it.
    scene.input().QueuePointer({PointerEvent::Kind::Move, {360, 1000}});
    scene.input().QueuePointer({PointerEvent::Kind::Up, {360, 1000}});
    scene.Frame(1.0 / 60);
    EXPECT_NEAR(scroll.verticalPosition, 0.5f, 1e-5);
    for (int i = 0; i < 20; ++i) scene.input().QueuePointer({PointerEvent::Kind::Wheel, {360, 640}, -1.0f});
    scene.Frame(1.0 / 60);
    // However far twenty steps would carry it from 0.5, the position must stop at exactly 0.
    EXPECT_FLOAT_EQ(scroll.verticalPosition, 0.0f);
}

// Builds a clip that fades its object from opaque to transparent in half a second. A non-empty
// endOp adds an event at 0.5 s, the clip's last moment, which calls the operation bound under that
// name.
std::shared_ptr<AnimationClip> FadeClip(const std::string& name, const std::string& endOp) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->duration = 0.5f;
    clip->tracks.push_back({"", TrackProperty::Alpha, {{0.0f, 1.0f}, {0.5f, 0.0f}}});
    if (!endOp.empty()) clip->events.push_back({0.5f, endOp});
    return clip;
}

TEST(AnimationTest, ClipAnimatesAndItsEndEventCallsTheBoundOperation) {
    Scene scene{Services{}};
    auto& o = scene.Create("Panel");
    auto& player = o.AddComponent<AnimationPlayer>();
    int hidden = 0;
    player.AddClip(FadeClip("Close", "SetActiveMenuFalse"));
    player.Bind("SetActiveMenuFalse", [&] { ++hidden; });
    // Must come after Bind: an event whose operation isn't bound yet makes this throw, as the next
    // test shows.
    player.Validate();
    scene.Load();
    player.Play("Close");
    scene.Frame(0.25);
    EXPECT_NEAR(o.alpha, 0.5f, 1e-5);
    EXPECT_EQ(hidden, 0);
    // Brings the time to exactly 0.5 s, so an event on the very end must still fire. The extra
    // second below shows it fires just once.
    scene.Frame(0.25);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(player.isPlaying());
    scene.Frame(1.0);
    EXPECT_EQ(hidden, 1);
    // Playing again restarts from the first frame.
    player.Play("Close");
    // No frame has run since Play, so Play itself must apply the first key.
    EXPECT_FLOAT_EQ(o.alpha, 1.0f);
}

TEST(AnimationTest, UnknownClipOrUnboundOperationIsAnErrorNotASilentNoOp) {
    Scene scene{Services{}};
    auto& player = scene.Create("Panel").AddComponent<AnimationPlayer>();
    player.AddClip(FadeClip("Close", "Missing"));
    EXPECT_THROW(player.Validate(), std::logic_error);
    // No clip named "Open" was added, and the error must come from the call itself, not from a
    // later frame.
    EXPECT_THROW(player.Play("Open"), std::logic_error);
}

}  // namespace
