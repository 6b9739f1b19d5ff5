/*
 * Plays the picture window's clips frame by frame and lets their events drive
 * BonusPicSpriteChanger. The fixture builds a window with a child picture, binds the clip events
 * to the component and hides both objects. A test then opens the window, sets the static picture
 * index and runs enough frames for the events to fire before it looks at the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "achievements/BonusPicSpriteChanger.h"
#include "platform/AnimationPlayer.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "support/Clips.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The picture window as the screen authors it: its opening clip chooses the picture, both
// closing clips end in WindowClose.
struct PictureWindowTest : ::testing::Test {
    Scene scene{Services{}};
    GameObject* window = nullptr;
    GameObject* picture = nullptr;
    BonusPicSpriteChanger* changer = nullptr;
    AnimationPlayer* windowPlayer = nullptr;
    AnimationPlayer* picturePlayer = nullptr;

    void SetUp() override {
        window = &scene.Create("PictureWindow");
        changer = &window->AddComponent<BonusPicSpriteChanger>();
        windowPlayer = &window->AddComponent<AnimationPlayer>();
        picture = &scene.Create("Picture", window);
        picture->AddComponent<Image>();
        picturePlayer = &picture->AddComponent<AnimationPlayer>();
        AddClip(*windowPlayer, "BonusPicFlashParent", 0.25f, "PictureChange");
        AddClip(*windowPlayer, "BonusPicCLoseParent", 0.3f, "WindowClose");
        AddClip(*picturePlayer, "BonusPicChild", 0.4f);
        AddClip(*picturePlayer, "BonusPicChildClose", 0.25f, "WindowClose");
        windowPlayer->Bind("PictureChange", [this] { changer->PictureChange(); });
        windowPlayer->Bind("WindowClose", [this] { changer->WindowClose(); });
        picturePlayer->Bind("WindowClose", [this] { changer->WindowClose(); });
        changer->panelPic = picture;
        // Gives each of the 17 slots its own name, pic0 to pic16, so the name shown tells which
        // index was used.
        for (int i = 0; i < 17; ++i) changer->allBonusPics[i] = "pic" + std::to_string(i);
        picture->SetActive(false);
        window->SetActive(false);
        scene.Load();
    }
    // What an opener does: show, play the opening clip, choose the picture.
    void OpenOn(int index) {
        window->SetActive(true);
        windowPlayer->Play("BonusPicFlashParent");
        // Setting the index after Play is early enough, because the picture is chosen by the
        // clip's event, which comes only as frames run.
        BonusPicSpriteChanger::changeSprite = index;
    }
    // At 60 frames a second, 20 frames last about 0.33 s, which covers both the 0.25 s opening
    // clip and the 0.3 s closing clip.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kFrame);
    }
    const std::string& Shown() const { return picture->GetComponent<Image>()->picture; }
};

TEST_F(PictureWindowTest, OpeningShowsThePictureTheOpenerChose) {
    OpenOn(16);
    EXPECT_FALSE(picture->activeSelf());  // chosen once the window is open
    Frames(20);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(Shown(), "pic16");
    EXPECT_EQ(picturePlayer->lastPlayed(), "BonusPicChild");

    changer->OnClick();
    EXPECT_EQ(windowPlayer->lastPlayed(), "BonusPicCLoseParent");
    EXPECT_EQ(picturePlayer->lastPlayed(), "BonusPicChildClose");
    Frames(20);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_EQ(Shown(), "");  // the next opening never flashes the old picture

    OpenOn(3);  // from the cat shop, after the all-achievements picture
    Frames(20);
    EXPECT_EQ(Shown(), "pic3");
}

TEST_F(PictureWindowTest, ATapBeforeThePictureAppearsStillClosesTheWindow) {
    OpenOn(5);
    // Two frames are about 0.03 s, well short of the 0.25 s opening clip, so the tap lands while
    // the picture is still inactive.
    Frames(2);
    changer->OnClick();
    // Half a second would also let an opening clip that was still playing reach PictureChange, so
    // the checks below show that the tap cancelled it.
    Frames(30);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(picture->activeSelf());
}

TEST_F(PictureWindowTest, AnIndexOutsideTheSeventeenPicturesShowsNone) {
    // The last valid index is 16, so 17 is the first one past the end. The picture object still
    // becomes active, but with an empty picture name.
    OpenOn(17);
    Frames(20);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(Shown(), "");
}

}  // namespace
