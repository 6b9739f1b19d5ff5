/*
 * Drives the menu bar's press handlers on a hand-wired scene and checks which clips start, which
 * canvases draw and which buttons respond. One ButtonShop sits on the bar and four more on the
 * panels. A handler on the bar starts clips on the panels' players, and the event bound to "Close"
 * runs the panel's own instance, after which the canvas no longer draws while the panel object
 * stays active. A close therefore finishes only as frames pass, so the tests step the scene
 * between presses. Play counts add up over a scene, hence the comparisons with counts taken
 * earlier.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Scene.h"
#include "shell/ButtonShop.h"
#include "shop/ShopPanelButtonsActive.h"
#include "support/Clips.h"
#include "support/Roster.h"

// Reads the menu's private press counter.
struct ButtonShopProbe {
    static int Presses(const ButtonShop& menu) { return menu.clickBeforeADS; }
};

namespace {

// Sixty steps make one second, which turns the frame counts below into time: 15 frames are 0.25 s
// and 40 are about 0.67 s.
constexpr double kFrame = 1.0 / 60;

// The menu bar, four panels with their own instances, the cat and bonus windows, the pot
// window and a two-row list, wired as the screen wires them.
struct ButtonShopTest : ::testing::Test {
    Scene scene{Services{}};
    ButtonShop* menu = nullptr;
    std::array<GameObject*, 4> panels{};
    std::array<Canvas*, 4> canvases{};
    std::array<AnimationPlayer*, 4> players{};
    std::array<Button*, 4> buttons{};
    GameObject* catWindow = nullptr;
    AnimationPlayer* catPlayer = nullptr;
    GameObject* bonusWindow = nullptr;
    AnimationPlayer* bonusPlayer = nullptr;
    GameObject* potWindow = nullptr;
    std::array<Cat1*, 16> cats{};
    std::array<Button*, 16> rows{};

    void SetUp() override {
        for (int k = 0; k < 4; ++k) {
            panels[k] = &scene.Create("Panel" + std::to_string(k + 1));
            canvases[k] = &panels[k]->AddComponent<Canvas>();
            // A closed panel is one whose canvas does not draw; its object stays active, so this
            // is how a panel starts closed.
            canvases[k]->drawingEnabled = false;
            players[k] = &panels[k]->AddComponent<AnimationPlayer>();
            auto& own = panels[k]->AddComponent<ButtonShop>();
            AddClip(*players[k], "Open", 0.2f);
            // The named event is what completes a close. At 0.2 s the clip takes 12 frames, so the
            // 15 frames the tests wait run past it.
            AddClip(*players[k], "Close", 0.2f, "SetActiveMenuFalse");
            players[k]->Bind("SetActiveMenuFalse", [&own] { own.SetActiveMenuFalse(); });
        }
        catWindow = &scene.Create("CatWindow");
        catPlayer = &catWindow->AddComponent<AnimationPlayer>();
        AddClip(*catPlayer, "CloseShop", 0.25f);
        bonusWindow = &scene.Create("BonusWindow", catWindow);
        bonusPlayer = &bonusWindow->AddComponent<AnimationPlayer>();
        AddClip(*bonusPlayer, "CloseBonusShop", 0.2f);
        catWindow->SetActive(false);
        bonusWindow->SetActive(false);
        potWindow = &scene.Create("PotWindow");
        potWindow->SetActive(false);

        auto& unlocker = scene.Create("List").AddComponent<ShopPanelButtonsActive>();
        cats = TestRoster(scene).cats;
        for (int i = 0; i < 16; ++i) {
            rows[i] = &scene.Create("Row" + std::to_string(i)).AddComponent<Button>();
            // Only row 0 starts pressable, so a later row that turns pressable must have been
            // opened by the unlocker.
            rows[i]->interactable = i == 0;
        }
        unlocker.allCats = cats;
        unlocker.allButtonsShop = rows;

        GameObject& bar = scene.Create("ButtonShop");
        menu = &bar.AddComponent<ButtonShop>();
        std::array<GameObject*, 4> buttonObjects{};
        for (int k = 0; k < 4; ++k) {
            buttonObjects[k] = &scene.Create("Menu" + std::to_string(k + 1), &bar);
            buttons[k] = &buttonObjects[k]->AddComponent<Button>();
        }
        menu->objButtShop = buttonObjects[0];
        menu->objButtAchiv = buttonObjects[1];
        menu->objButtPFCShop = buttonObjects[2];
        menu->objButtDonat = buttonObjects[3];
        menu->objPanShop = panels[0];
        menu->objPanAchiv = panels[1];
        menu->objPanPFCShop = panels[2];
        menu->objPanDonat = panels[3];
        menu->objPanShopCanvas = canvases[0];
        menu->objPanAchivCanvas = canvases[1];
        menu->objPanPFCShopCanvas = canvases[2];
        menu->objPanDonatCanvas = canvases[3];
        menu->objPanShopWindow = catWindow;
        menu->objBonusPanelShop = bonusWindow;
        menu->objPanDonatPot = potWindow;
        // Links a cat shop press to the list: through it a press opens the rows that the cats'
        // levels allow.
        menu->objPanShopScript = &unlocker;
        // Loaded only after the wiring, so that start-up code finds the references set; one frame
        // then runs before the first press.
        scene.Load();
        scene.Frame(kFrame);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kFrame);
    }
    // 40 frames outlast both the 0.6 s lock and the 0.2 s clips, so a closing panel has also
    // stopped drawing by then.
    void WaitOutTheLock() { Frames(40); }
    int Closes(int k) const { return players[k]->playCount("Close"); }
    int Opens(int k) const { return players[k]->playCount("Open"); }
};

TEST_F(ButtonShopTest, PressingTwiceOpensThenClosesAndBothPressesRefreshTheList) {
    menu->OnClickButtonShop();
    EXPECT_TRUE(canvases[0]->drawingEnabled);
    EXPECT_EQ(players[0]->lastPlayed(), "Open");
    WaitOutTheLock();

    cats[0]->levelCat = 1;  // bought meanwhile: the next press unlocks row 2
    menu->OnClickButtonShop();
    EXPECT_EQ(players[0]->lastPlayed(), "Close");
    EXPECT_TRUE(rows[1]->interactable);
    EXPECT_FALSE(rows[2]->interactable);
    Frames(15);
    EXPECT_FALSE(canvases[0]->drawingEnabled);  // the end of "Close"
    EXPECT_TRUE(panels[0]->activeSelf());
    // The closing press counts as much as the opening one.
    EXPECT_EQ(ButtonShopProbe::Presses(*menu), 2);
}

TEST_F(ButtonShopTest, OpeningOnePanelClosesTheOthers) {
    menu->OnClickButtonShop();
    WaitOutTheLock();
    menu->OnClickButtonAhiev();
    EXPECT_EQ(Closes(0), 1);
    EXPECT_EQ(Opens(1), 1);
    // Closed panels are left alone.
    EXPECT_EQ(Closes(2) + Closes(3), 0);
    EXPECT_TRUE(canvases[1]->drawingEnabled);
    Frames(15);
    EXPECT_FALSE(canvases[0]->drawingEnabled);
    EXPECT_TRUE(canvases[1]->drawingEnabled);
}

TEST_F(ButtonShopTest, AMenuPressClosesTheCatAndBonusWindows) {
    catWindow->SetActive(true);
    bonusWindow->SetActive(true);
    menu->OnClickButtonPFCShop();
    EXPECT_EQ(catPlayer->playCount("CloseShop"), 1);
    EXPECT_EQ(bonusPlayer->playCount("CloseBonusShop"), 1);
    EXPECT_EQ(Opens(2), 1);
}

// Pressing one button locks all four, not just the pressed one. The first 30 frames stay inside
// the lock; 37 in total are about 0.617 s, just past it.
TEST_F(ButtonShopTest, ButtonsLockForSixTenthsOfASecondAfterEachPress) {
    menu->OnClickButtonDonat();
    for (auto* b : buttons) EXPECT_FALSE(b->interactable);
    Frames(30);  // 0.5 s
    for (auto* b : buttons) EXPECT_FALSE(b->interactable);
    Frames(7);  // past 0.6 s
    for (auto* b : buttons) EXPECT_TRUE(b->interactable);
}

TEST_F(ButtonShopTest, EveryTwentiethCatShopPressRequestsAnInterstitialAndStillToggles) {
    // Press 1 opens and press 2 closes, so press 19 leaves the shop panel open; the press on the
    // second button below then closes it.
    for (int press = 1; press <= 19; ++press) {
        menu->OnClickButtonShop();
        WaitOutTheLock();
    }
    menu->OnClickButtonAhiev();  // other buttons never count
    WaitOutTheLock();
    EXPECT_EQ(ButtonShopProbe::Presses(*menu), 19);
    // False here, since opening the second panel closed the first and the wait let its canvas stop
    // drawing. The twentieth press must therefore play "Open".
    const bool openBefore = canvases[0]->drawingEnabled;
    const int togglesBefore = Opens(0) + Closes(0);
    menu->OnClickButtonShop();
    // The count goes from 19 straight to 0: a caller does not see 20 once the handler has
    // returned.
    EXPECT_EQ(ButtonShopProbe::Presses(*menu), 0);
    EXPECT_EQ(Opens(0) + Closes(0), togglesBefore + 1);
    EXPECT_NE(players[0]->lastPlayed() == "Open", openBefore);
}

TEST_F(ButtonShopTest, BackKeyClosesEveryActivePanelUnlessTheCatOrPotWindowIsShown) {
    struct Case {
        const char* what;
        bool catWindowShown, potShown;
        int closes;
    } cases[] = {
        {"nothing shown", false, false, 1}, {"cat window shown", true, false, 0}, {"pot window shown", false, true, 0}};
    // The cases share one scene, so counts are noted before the key and only the difference is
    // checked.
    for (const auto& c : cases) {
        catWindow->SetActive(c.catWindowShown);
        potWindow->SetActive(c.potShown);
        int before[4];
        for (int k = 0; k < 4; ++k) before[k] = Closes(k);
        // The key is only queued here; the frame that follows lets the menu react to it.
        scene.input().QueueBackKey();
        Frames(1);
        // Every panel is active, open or not, so each gets "Close" exactly once; the
        // panels' own instances never react.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Closes(k) - before[k], c.closes) << c.what << " " << k;
        // Lets a started 0.2 s close run out before the next case.
        Frames(15);
    }
}

TEST_F(ButtonShopTest, PanelCloseControlsPlayCloseOnTheirPanel) {
    menu->OnClickButtonAhiev();
    WaitOutTheLock();
    // Closes the panel without its menu button; the canvas still stops drawing only at the clip's
    // end, as after a menu press.
    menu->CloseAchievPanButt();
    EXPECT_EQ(Closes(1), 1);
    Frames(15);
    EXPECT_FALSE(canvases[1]->drawingEnabled);
}

}  // namespace
