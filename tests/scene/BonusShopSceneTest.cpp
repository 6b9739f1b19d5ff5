// The bonus shop, the stand-in's videos, the boost panel and the offline bonus on the real
// screen, played through the pointer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/TextFile.h"
#include "platform/desktop/LocalAdService.h"
#include "support/RealScreen.h"

namespace {

class BonusShopSceneTest : public RealScreenTest {
protected:
    void SetUp() override {
        clock_ = &clock;
        ads_ = &ads;
        RealScreenTest::SetUp();
    }
    // A screen on a stand-in of another mode (a new launch).
    void Relaunch(LocalAdService::Mode mode) {
        scene_.reset();
        ads = LocalAdService(mode);
        Build();
    }
    void OpenBonusShop() {
        Tap("MenuBonus");
        Run(0.7);
    }
    void WaitForVideos() { Run(LocalAdService::kLoadSeconds + 0.1); }
    void WatchToTheEnd() { Run(LocalAdService::kVideoSeconds + 0.2); }
    // A saved game with the first cat at `level` (1 PF per second per level), saved at
    // `saved` (minutes only).
    void WriteSave(int level, LocalDateTime saved) {
        SaveToFile r;
        r.levelCat.assign(16, 0);
        r.levelCat[0] = level;
        r.firstBonus.assign(16, 1);
        r.secondBonus.assign(16, 1);
        r.thirdBonus.assign(16, 1);
        r.fourBonus.assign(16, 0);
        for (int i = 0; i < 16; ++i) r.costCat.push_back(cats_[static_cast<size_t>(i)].costCat);
        r.unlockAllCatCount = level > 0 ? 1 : 0;
        r.date = {saved.year, saved.month, saved.day, saved.hour, saved.minute};
        WriteTextFileAtomically((dataDir_ / "Save.json").string(), SaveToJson(r));
    }

    FakeClock clock{{2026, 3, 1, 10, 0, 0}};
    LocalAdService ads{LocalAdService::Mode::Ready};
};

TEST_F(BonusShopSceneTest, ThePanelShowsTheOffersAndTheProgress) {
    for (int i = 0; i < 25; ++i) Tap("BigButton");
    Tap("MenuCats");
    Run(0.7);
    Tap("ShopList/0");
    Run(0.4);
    Tap("BuyButton");
    Run(0.3);
    OpenBonusShop();  // the menu press closes the cat window and opens the bonus shop
    EXPECT_TRUE(Shown("BonusShopPanel"));
    EXPECT_TRUE(Shown("BoostOfferButton"));
    EXPECT_TRUE(Shown("PotOfferButton"));
    EXPECT_EQ(LabelText("TotalTapsLabel"), "Total taps - 25 times");
    EXPECT_EQ(LabelText("CatsShareLabel"), "Cats - 6%");
    EXPECT_EQ(LabelText("UpgradesShareLabel"), "Upgrades - 0%");
    EXPECT_EQ(LabelText("AchievementsShareLabel"), "Unlock achievements - 0%");
    EXPECT_TRUE(Shown("BoostOfferWatch"));
    EXPECT_FALSE(Shown("BoostOfferBusy"));

    // A first upgrade (from level 10), and more levels that are no new cat.
    Clicker::glbScore = 1e6;
    scene_->FindAny("Cat1")->GetComponent<Cat1>()->levelCat = 9;
    Tap("MenuCats");
    Run(0.7);
    Tap("ShopList/0");
    Run(0.4);
    Tap("BuyButton");
    Tap("CatWindow/1");
    Run(0.4);
    Tap("BuyBonusButton");
    Run(0.4);
    OpenBonusShop();
    EXPECT_EQ(LabelText("CatsShareLabel"), "Cats - 6%");
    EXPECT_EQ(LabelText("UpgradesShareLabel"), "Upgrades - 1%");
    // The counts travel with the save.
    scene_->ReportQuit();
    const SaveToFile saved = *SaveFromJson(*ReadTextFile((dataDir_ / "Save.json").string())).record;
    EXPECT_EQ(saved.unlockAllCatCount, 1);
    EXPECT_EQ(saved.unlockAllUpgrCount, 1);
    Build();
    OpenBonusShop();
    EXPECT_EQ(LabelText("UpgradesShareLabel"), "Upgrades - 1%");
}

TEST_F(BonusShopSceneTest, AVideoCoversTheScreenUntilItEndsOrIsSkipped) {
    OpenBonusShop();
    WaitForVideos();
    Tap("PotOfferButton");
    EXPECT_TRUE(Shown("AdOverlay"));
    EXPECT_EQ(LabelText("AdVideoKind"), "Watch to the end to get your reward");
    EXPECT_EQ(LabelText("AdCountdown"), "The video ends in 5 s");
    // Nothing beneath can be pressed while it plays.
    const Vec2 big = scene_->FindAny("BigButton")->ScreenRect().Center();
    EXPECT_EQ(scene_->HitTest(big), nullptr);
    Run(2.0);
    EXPECT_EQ(LabelText("AdCountdown"), "The video ends in 3 s");
    Tap("AdSkip");
    EXPECT_FALSE(Shown("AdOverlay"));
    Run(0.5);
    EXPECT_FALSE(Shown("PotWindow"));
    EXPECT_EQ(Clicker::glbScore, 0.0);
    // The offer can be tried again once the next video has loaded.
    WaitForVideos();
    Tap("PotOfferButton");
    WatchToTheEnd();
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_TRUE(Shown("PotWindow"));
    EXPECT_EQ(LabelText("PotAmount"), "Bag of PF contains 280 PF");
}

TEST_F(BonusShopSceneTest, ThePotIsTakenOnceAndItsOfferWaitsSevenMinutes) {
    OpenBonusShop();
    WaitForVideos();
    Tap("PotOfferButton");
    WatchToTheEnd();
    EXPECT_FALSE(Shown("PotOfferWatch"));
    EXPECT_TRUE(Shown("PotOfferBusy"));
    Tap("PotTakeButton");
    EXPECT_EQ(Clicker::glbScore, 280.0);
    EXPECT_TRUE(Shown("MoneyEffect"));
    // The take button stays under the finger while the window closes.
    GameObject* take = scene_->Find("PotTakeButton");
    ASSERT_NE(take, nullptr);
    take->GetComponent<Button>()->Click();
    Run(0.5);
    EXPECT_EQ(Clicker::glbScore, 280.0);
    EXPECT_FALSE(Shown("PotWindow"));
    EXPECT_EQ(scene_->HitTest(scene_->FindAny("PotOfferButton")->ScreenRect().Center()),
              scene_->FindAny("PotOfferButton")->GetComponent<Button>());
    EXPECT_FALSE(scene_->FindAny("PotOfferButton")->GetComponent<Button>()->interactable);
    Run(420.0);
    EXPECT_TRUE(scene_->FindAny("PotOfferButton")->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Shown("PotOfferWatch"));
}

// The boost runs on the main screen's panel, and a restart resumes it where it stopped.
TEST_F(BonusShopSceneTest, TheBoostCountsDownOnItsPanelAndResumesAfterARestart) {
    WriteSave(10, {2026, 3, 1, 9, 59});
    Build();  // a minute away: no offline bonus
    EXPECT_FALSE(Shown("OfflineBonusWindow"));
    OpenBonusShop();
    WaitForVideos();
    Tap("BoostOfferButton");
    WatchToTheEnd();
    EXPECT_TRUE(Shown("BoostOfferBusy"));
    EXPECT_EQ(LabelText("BoostOfferCaption"), "01:59:59");
    Tap("MenuBonus");
    Run(10.0);
    EXPECT_TRUE(Shown("BoostPanel"));
    EXPECT_EQ(LabelText("BoostTimeLabel"), "01:59:48");
    EXPECT_EQ(LabelText("IncomeLabel"), "PF per sec: +20");
    scene_->ReportQuit();

    clock.now = {2026, 3, 2, 10, 0, 0};  // a day later: time away does not count down
    Build();
    Run(0.1);
    EXPECT_TRUE(Shown("BoostPanel"));
    EXPECT_EQ(LabelText("BoostTimeLabel"), "01:59:47");
    EXPECT_EQ(LabelText("IncomeLabel"), "PF per sec: +20");
    // The offline bonus of that day is the undoubled income's.
    EXPECT_EQ(LabelText("OfflineAmount"), "72,000 PF");
    // The panel opened after the restart takes the running boost's button away.
    Tap("OfflineTake");
    Run(0.5);
    OpenBonusShop();
    EXPECT_FALSE(scene_->FindAny("BoostOfferButton")->GetComponent<Button>()->interactable);
}

TEST_F(BonusShopSceneTest, TheOfflineBonusWaitsForThreeMinutesAwayAndAnIncome) {
    struct Case {
        const char* name;
        int level;
        LocalDateTime saved;
        LocalDateTime now;
        const char* amount;  // nullptr: no window
    };
    const Case cases[] = {
        {"ThreeMinutes", 10, {2026, 3, 1, 10, 0, 0}, {2026, 3, 1, 10, 3, 0}, "1,800 PF"},
        {"OneSecondShort", 10, {2026, 3, 1, 10, 0, 0}, {2026, 3, 1, 10, 2, 59}, nullptr},
        {"NoIncome", 0, {2026, 3, 1, 5, 0, 0}, {2026, 3, 1, 10, 0, 0}, nullptr},
        {"ClockSetBack", 10, {2026, 3, 1, 10, 0, 0}, {2026, 3, 1, 9, 0, 0}, nullptr},
        {"TwoHoursAtMost", 10, {2026, 3, 1, 5, 0, 0}, {2026, 3, 1, 10, 0, 0}, "72,000 PF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene_.reset();
        WriteSave(c.level, c.saved);
        clock.now = c.now;
        Build();
        Run(0.4);
        EXPECT_EQ(Shown("OfflineBonusWindow"), c.amount != nullptr);
        if (c.amount) {
            EXPECT_EQ(LabelText("OfflineAmount"), c.amount);
        }
    }
}

TEST_F(BonusShopSceneTest, WithNoVideoEveryOfferOpensTheAdNotReadyWindow) {
    WriteSave(10, {2026, 3, 1, 9, 0});
    Relaunch(LocalAdService::Mode::None);
    Run(3.0);
    ASSERT_TRUE(Shown("OfflineBonusWindow"));
    Tap("OfflineDouble");
    Run(0.4);
    EXPECT_TRUE(Shown("AdNotReadyWindow"));
    EXPECT_TRUE(Shown("OfflineBonusWindow"));  // beneath it, still to be taken
    Tap("AdNotReadyClose");
    Run(0.4);
    EXPECT_FALSE(Shown("AdNotReadyWindow"));
    Tap("OfflineTake");
    Run(0.4);
    EXPECT_FALSE(Shown("OfflineBonusWindow"));
    EXPECT_GE(Clicker::glbScore, 36000.0);

    OpenBonusShop();
    for (const char* offer : {"BoostOfferButton", "PotOfferButton"}) {
        SCOPED_TRACE(offer);
        Tap(offer);
        Run(0.4);
        EXPECT_TRUE(Shown("AdNotReadyWindow"));
        EXPECT_FALSE(Shown("AdOverlay"));
        Tap("AdNotReadyClose");
        Run(0.4);
        EXPECT_FALSE(Shown("AdNotReadyWindow"));
    }
}

// Every twentieth press of the cat shop button asks for the interstitial, and still
// toggles the panel.
TEST_F(BonusShopSceneTest, TheTwentiethCatShopPressShowsAVideo) {
    WaitForVideos();
    for (int press = 1; press < 20; ++press) {
        Tap("MenuCats");
        Run(0.65);
        EXPECT_FALSE(Shown("AdOverlay")) << press;
    }
    EXPECT_TRUE(Shown("ShopList"));
    Tap("MenuCats");
    EXPECT_TRUE(Shown("AdOverlay"));
    EXPECT_EQ(LabelText("AdVideoKind"), "The game goes on after the video");
    WatchToTheEnd();
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_FALSE(Shown("ShopList"));
    EXPECT_EQ(Clicker::glbScore, 0.0);  // no offer was pending
}

}  // namespace
