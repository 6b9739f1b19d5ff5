// The catnip ladder and the achievements on the real screen, headless, played through the
// pointer; the game is saved and started again on the same data directory.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Clicker.h"
#include "persistence/SaveToFile.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/ScrollView.h"
#include "platform/TextFile.h"
#include "scene/CatnipStart.h"
#include "support/RealScreen.h"

namespace {

// Follows progress both on the labels and in the record on disk, so a test can tell what the
// screen shows from what a later start will load.
class ProgressSceneTest : public RealScreenTest {
protected:
    std::string SavePath() const { return (dataDir_ / "Save.json").string(); }
    // Reporting a pause makes the game write its record, which is then read back from the file.
    // The pause is not ended here, so the tests that play on afterwards build the screen anew
    // first.
    SaveToFile Saved() {
        scene_->ReportPause(true);
        const auto text = ReadTextFile(SavePath());
        if (!text) throw std::runtime_error("no save");
        SaveReadResult read = SaveFromJson(*text);
        if (!read.record) throw std::runtime_error(read.error);
        return *read.record;
    }
    // The quit has to come before Build: it saves the running game, and the new screen loads that
    // file.
    void Restart() {
        scene_->ReportQuit();
        Build();
    }
    // Opens a closed panel or closes an open one; the panels cover the big cat.
    void TogglePanel(const std::string& menuButton) {
        Tap(menuButton);
        Run(0.7);  // the clip, and the menu's lock
    }
    // What the next tap on the big cat pays.
    double NextTap() {
        // The big cat must be uncovered, so close any panel before calling this. The exact
        // comparison also relies on there being no income, which would move the balance besides
        // the tap.
        const double before = Clicker::glbScore;
        Tap("BigButton");
        const double paid = scene_->FindAny("Clicker")->GetComponent<Clicker>()->dpsPerClick;
        EXPECT_EQ(Clicker::glbScore, before + paid);
        return paid;
    }
    // Tells only whether the button accepts presses, not whether it is in sight or covered, and
    // works for hidden objects too.
    bool Pressable(const std::string& name) { return scene_->FindAny(name)->GetComponent<Button>()->interactable; }
};

TEST_F(ProgressSceneTest, ANewGameStartsWithNothingClaimedAndTheAuthoredTapsToGo) {
    const SaveToFile first = Saved();
    // The expected counts come from the content file, so retuning the ladder there needs no change
    // here.
    EXPECT_EQ((std::array{first.needTapsFor2Button, first.needTapsFor3Button, first.needTapsFor4Button,
                          first.needTapsFor5Button, first.needTapsFor6Button, first.needTapsFor7Button}),
              LoadCatnipTapsNeeded(content_ + "/catnip.json"));
    int flagsSet = 0;
    ForEachSaveField(first, [&](std::string_view key, const auto& field) {
        // The visitor is instantiated for each field type, and the comparison with 0 below would
        // not compile for the vectors and arrays in the record.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            if (key.starts_with("getAchiev") || key.ends_with("Bought") || key.ends_with("Unlocked"))
                flagsSet += field != 0 ? 1 : 0;
    });
    EXPECT_EQ(flagsSet, 0);
    // This name does not start with "getAchiev", so the loop above passes it over.
    EXPECT_EQ(first.getAllAchiev, 0);
    EXPECT_EQ(first.dpsPerClickMult, 0);
}

TEST_F(ProgressSceneTest, TwoThousandTapsEarnTheFirstTrophyWhichRaisesEveryTapAndStaysClaimed) {
    // One tap short of the goal, to show that 1,999 still leaves the row locked.
    for (int i = 0; i < 1999; ++i) Tap("BigButton");
    TogglePanel("MenuAchievements");
    EXPECT_EQ(LabelText("AchievementsPanel/1/AchievStatus"), "Locked");
    EXPECT_FALSE(Pressable("AchievementsPanel/1"));
    // The 2,000th tap, with the panel closed; the row opens at the next press of the menu.
    TogglePanel("MenuAchievements");
    // The trophy is earned by this tap but not yet claimed, so the tap still pays the plain 1.
    EXPECT_EQ(NextTap(), 1.0);
    TogglePanel("MenuAchievements");
    EXPECT_EQ(LabelText("AchievementsPanel/1/AchievStatus"), "+ 20% PFT");
    EXPECT_EQ(LabelText("AchievementsPanel/2/AchievStatus"), "Locked");
    EXPECT_EQ(LabelText("AchievementsCounter"), "Achievements claimed: 0 /45");

    Tap("AchievementsPanel/1");
    EXPECT_EQ(LabelText("AchievementsPanel/1/AchievStatus"), "Achieved");
    EXPECT_EQ(LabelText("AchievementsCounter"), "Achievements claimed: 1 /45");
    // A row cannot be pressed before it is earned nor after it is claimed; the status text is what
    // tells the two apart.
    EXPECT_FALSE(Pressable("AchievementsPanel/1"));
    TogglePanel("MenuAchievements");
    // 20 % of the base tap of 1, as the tap works it out in doubles.
    EXPECT_EQ(NextTap(), 1.0 + (1.0 * 1.2 - 1.0));

    const SaveToFile saved = Saved();
    EXPECT_EQ(saved.getAchiev1, 1);
    EXPECT_EQ(saved.getAchiev2, 0);
    EXPECT_EQ(saved.getAllAchiev, 1);
    EXPECT_EQ(saved.dpsPerClickMult, 1);

    // The claim has to survive the restart together with its raise, and the row must stay closed
    // so that it cannot be claimed twice.
    Restart();
    TogglePanel("MenuAchievements");
    EXPECT_EQ(LabelText("AchievementsPanel/1/AchievStatus"), "Achieved");
    EXPECT_FALSE(Pressable("AchievementsPanel/1"));
    EXPECT_EQ(LabelText("AchievementsCounter"), "Achievements claimed: 1 /45");
    TogglePanel("MenuAchievements");
    EXPECT_EQ(NextTap(), 1.0 + (1.0 * 1.2 - 1.0));
}

TEST_F(ProgressSceneTest, ThePlayerBuysTheFirstCatnipRowOnceItsTapsAreDoneAndKeepsItsTap) {
    // A game a few taps in, with enough Purrflux saved for the first row.
    SaveToFile game = Saved();
    // The numbers agree with each other: 249 taps made plus 1 to go is 250 for row 2, and 249 plus
    // 751 is 1,000 for row 3.
    game.glbScore = 60000;
    game.needTapsFor2Button = 1;
    game.needTapsFor3Button = 751;
    game.allClicks = 249;
    // This replaces the record the pause wrote. Build follows directly, because Restart would
    // report a quit first and save the running game over the edited file.
    WriteTextFileAtomically(SavePath(), SaveToJson(game));
    Build();

    TogglePanel("MenuCatnip");
    EXPECT_EQ(LabelText("CatnipCaption2"), "Buy");
    EXPECT_EQ(LabelText("CatnipCaption3"), "Locked");
    EXPECT_EQ(LabelText("CatnipTaps3"), "Unlocks in 751 taps");
    // The caption says "Buy" although one tap is still missing: the count is checked at the press,
    // which is refused and leaves the row unbought.
    Tap("CatnipBuy2");
    EXPECT_TRUE(Shown("CatnipNotEnoughTaps1"));
    EXPECT_EQ(LabelText("CatnipCaption2"), "Buy");

    TogglePanel("MenuCatnip");
    EXPECT_EQ(NextTap(), 1.0);
    TogglePanel("MenuCatnip");
    // Row 3 counts down while it is still locked, so a tap brings every waiting row closer, not
    // just the next one for sale.
    EXPECT_EQ(LabelText("CatnipTaps3"), "Unlocks in 750 taps");
    Tap("CatnipBuy2");
    EXPECT_TRUE(Shown("CatnipBought2"));
    EXPECT_EQ(LabelText("CatnipCaption2"), "Purchased");
    EXPECT_FALSE(Pressable("CatnipBuy2"));
    // Buying row 2 is what turns row 3 from "Locked" to "Buy", even with 750 of its taps still to
    // go.
    EXPECT_EQ(LabelText("CatnipCaption3"), "Buy");
    // 60,000 saved plus the one tap of 1, less the price of 50,000, leaves 10,001.
    EXPECT_EQ(Clicker::glbScore, 60001.0 - 50000.0);
    TogglePanel("MenuCatnip");
    EXPECT_EQ(NextTap(), 100.0);

    Restart();
    TogglePanel("MenuCatnip");
    EXPECT_EQ(LabelText("CatnipCaption2"), "Purchased");
    EXPECT_EQ(LabelText("CatnipCaption3"), "Buy");
    // One less than before the purchase, for the single tap made since; the restart itself neither
    // resets the count nor uses up a tap.
    EXPECT_EQ(LabelText("CatnipTaps3"), "Unlocks in 749 taps");
    TogglePanel("MenuCatnip");
    EXPECT_EQ(NextTap(), 100.0);
}

TEST_F(ProgressSceneTest, EveryRowCanBeScrolledIntoViewAndEveryFlashCarriesItsClip) {
    TogglePanel("MenuAchievements");
    GameObject* list = scene_->Find("AchievementList");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<ScrollView>();
    const auto inside = [&](const std::string& row) {
        // y grows upwards, so the first test is on the row's lower edge and the second on its
        // upper one. Both rectangles are read afresh at each call, with half a unit of slack for
        // rounding.
        const Rect view = list->ScreenRect(), r = scene_->Find("AchievementsPanel/" + row)->ScreenRect();
        return r.y >= view.y - 0.5f && r.y + r.h <= view.y + view.h + 0.5f;
    };
    EXPECT_TRUE(inside("1"));
    EXPECT_FALSE(inside("45"));
    // 0 is the bottom end of the list. The frame that follows lets the new position reach the rows
    // before they are measured.
    scroll->verticalPosition = 0.0f;
    Run(kFrame);
    EXPECT_TRUE(inside("45"));
    EXPECT_FALSE(inside("1"));
    // Row 46 stays above the list, in view whatever the scroll.
    EXPECT_FALSE(scene_->Find("AchievementsPanel/46")->IsDescendantOf(list));
    for (int n = 1; n <= 45; ++n)
        EXPECT_TRUE(scene_->Find("AchievementsPanel/" + std::to_string(n))->IsDescendantOf(list)) << n;

    for (int row = 2; row <= 7; ++row) {
        // The catnip panel was never opened in this test, so the flashes are looked up with
        // FindAny, which finds hidden objects too.
        auto* flash = scene_->FindAny("CatnipFlash" + std::to_string(row))->GetComponent<AnimationPlayer>();
        ASSERT_NE(flash, nullptr) << row;
        EXPECT_TRUE(flash->HasClip("ShopFlashAnim")) << row;
    }
}

}  // namespace
