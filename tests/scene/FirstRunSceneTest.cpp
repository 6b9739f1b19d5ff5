// A new player's first runs of the real screen: the tutorial over the big button, the
// first taps and the first cat, a present every three minutes and the rating prompt.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/desktop/LocalAdService.h"
#include "rewards/PresentEveryTenMin.h"
#include "rewards/StorePage.h"
#include "support/RealScreen.h"

namespace {

// The tutorial's parts as the screen names them.
const std::vector<std::string> kParts = {
    "TutorialText1",      "TutorialText2",        "TutorialTapCaption",    "TutorialText4",      "TutorialText5",
    "TutorialText6",      "TutorialText7",        "TutorialText8",         "TutorialText9",      "TutorialTapScreen",
    "TutorialShopScreen", "TutorialCatnipScreen", "TutorialRewardsScreen", "TutorialLeftBubble", "TutorialRightBubble",
    "TutorialMia",        "TutorialOtto"};

class FirstRunSceneTest : public RealScreenTest {
protected:
    void SetUp() override {
        passTutorial_ = false;
        RealScreenTest::SetUp();
    }
    std::set<std::string> DrawnParts() const {
        std::set<std::string> drawn;
        for (const auto& name : kParts)
            if (Shown(name)) drawn.insert(name);
        return drawn;
    }
    // Long stretches of play in tenths of a second: the timers and clips run the same.
    void Play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) scene_->Frame(0.1);
    }
    void Restart() {
        scene_->ReportQuit();
        Build();
    }
    bool BigButtonReachable() const {
        GameObject* big = scene_->Find("BigButton");
        return big && scene_->HitTest(big->ScreenRect().Center()) == big->GetComponent<Button>();
    }
};

TEST_F(FirstRunSceneTest, ANewPlayerIsShownAroundThenTapsBuysACatAndGetsAPresent) {
    using Parts = std::set<std::string>;
    // What each step shows: Mia or Otto with their bubble, one text, and the illustration.
    const Parts steps[] = {
        {"TutorialMia", "TutorialLeftBubble", "TutorialText1"},
        {"TutorialMia", "TutorialLeftBubble", "TutorialText2", "TutorialTapScreen", "TutorialTapCaption"},
        {"TutorialOtto", "TutorialRightBubble", "TutorialText4", "TutorialShopScreen"},
        {"TutorialOtto", "TutorialRightBubble", "TutorialText5", "TutorialShopScreen"},
        {"TutorialOtto", "TutorialRightBubble", "TutorialText6", "TutorialCatnipScreen"},
        {"TutorialMia", "TutorialLeftBubble", "TutorialText7", "TutorialRewardsScreen"},
        {"TutorialMia", "TutorialLeftBubble", "TutorialText8", "TutorialRewardsScreen"},
        {"TutorialMia", "TutorialLeftBubble", "TutorialText9"},
    };
    for (int step = 0; step < 8; ++step) {
        ASSERT_TRUE(Shown("Tutorial")) << "step " << step;
        EXPECT_FALSE(BigButtonReachable()) << "step " << step;
        EXPECT_EQ(DrawnParts(), steps[step]) << "step " << step;
        Tap("Tutorial");  // anywhere on it
    }
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(scene_->FindAny("TutorialArt"), nullptr);  // its art is gone for good
    ASSERT_TRUE(BigButtonReachable());

    for (int taps = 0; taps < 20; ++taps) Tap("BigButton");
    Tap("MenuCats");
    Run(0.7);
    Tap("ShopList/0");
    Run(0.4);
    Tap("BuyButton");
    Tap("CatClose");
    Run(0.4);
    Tap("MenuCats");  // closes the panel again
    Run(0.7);
    EXPECT_EQ(scene_->FindAny("Cat1")->GetComponent<Cat1>()->levelCat, 1);

    // Three minutes into the game the present pops up; it holds five minutes of income.
    EXPECT_FALSE(Shown("PresentIcon"));
    Play(180.0 - scene_->time());
    ASSERT_TRUE(Shown("PresentIcon"));
    Run(0.6);
    Tap("PresentIcon");
    Run(0.5);
    ASSERT_TRUE(Shown("PresentWindow"));
    EXPECT_EQ(LabelText("PresentAmount"), "300 PF");
    const double before = Clicker::glbScore;
    Tap("PresentTake");
    EXPECT_EQ(Clicker::glbScore, before + 300.0);
    Tap("PresentTake");  // the window is closing: nothing more
    EXPECT_EQ(Clicker::glbScore, before + 300.0);
    Run(0.5);
    EXPECT_FALSE(Shown("PresentWindow"));
    EXPECT_FALSE(Shown("PresentIcon"));
}

TEST_F(FirstRunSceneTest, AnUnfinishedTutorialStartsOverAndAFinishedOneNeverShowsAgain) {
    for (int i = 0; i < 3; ++i) Tap("Tutorial");
    EXPECT_TRUE(Shown("TutorialText5"));
    Restart();
    ASSERT_TRUE(Shown("Tutorial"));
    EXPECT_TRUE(Shown("TutorialText1"));
    EXPECT_FALSE(Shown("TutorialText5"));

    for (int i = 0; i < 8; ++i) Tap("Tutorial");
    Restart();
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_EQ(scene_->FindAny("TutorialArt"), nullptr);
    EXPECT_TRUE(BigButtonReachable());
    Restart();
    EXPECT_FALSE(Shown("Tutorial"));
}

TEST_F(FirstRunSceneTest, TheRatingPromptAsksAgainAfterADeclineAndNeverAfterConsent) {
    PassTutorial();
    Play(599.0);
    EXPECT_FALSE(Shown("RateWindow"));
    Play(1.1);
    ASSERT_TRUE(Shown("RateWindow"));
    Tap("RateNo");
    Run(0.5);
    EXPECT_FALSE(Shown("RateWindow"));
    EXPECT_TRUE(device_.opened.empty());

    // Declined: asked again ten minutes into the next start.
    Restart();
    Play(600.1);
    ASSERT_TRUE(Shown("RateWindow"));
    Tap("RateYes");
    EXPECT_EQ(device_.opened, std::vector<std::string>{*store_page::UrlFor(store_page::Identifier())});
    Run(0.5);
    EXPECT_EQ(scene_->FindAny("RateWindow"), nullptr);

    // Consented: the window is gone from the start on, and nothing asks.
    Restart();
    EXPECT_EQ(scene_->FindAny("RateWindow"), nullptr);
    Play(700.0);
    EXPECT_EQ(device_.opened.size(), 1u);
}

// With the local stand-in for the advertising service, as the desktop game has it.
class PresentVideoSceneTest : public FirstRunSceneTest {
protected:
    void SetUp() override {
        ads_ = &localAds_;
        FirstRunSceneTest::SetUp();
        PassTutorial();
    }
    void OpenPresent() {
        Play(PresentEveryTenMin::kPresentSeconds * ++presents_ + 0.1 - scene_->time());
        ASSERT_TRUE(Shown("PresentIcon"));
        Run(0.6);
        Tap("PresentIcon");
        Run(0.5);
        ASSERT_TRUE(Shown("PresentWindow"));
    }
    LocalAdService localAds_{LocalAdService::Mode::Ready};
    int presents_ = 0;
};

TEST_F(PresentVideoSceneTest, AWatchedVideoDoublesThePresentAndASkippedOnePaysNothing) {
    OpenPresent();
    EXPECT_EQ(LabelText("PresentAmount"), "600 PF");
    const double start = Clicker::glbScore;
    Tap("PresentDouble");
    Run(0.1);
    ASSERT_TRUE(Shown("AdOverlay"));
    EXPECT_EQ(Clicker::glbScore, start);
    Play(LocalAdService::kVideoSeconds + 0.5);
    EXPECT_EQ(Clicker::glbScore, start + 1200.0);
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_FALSE(Shown("PresentWindow"));

    // The next present: the video is skipped, so nothing is paid and the window stays.
    OpenPresent();
    Tap("PresentDouble");
    Run(0.1);
    Tap("AdSkip");
    Run(0.5);
    EXPECT_FALSE(Shown("AdOverlay"));
    EXPECT_TRUE(Shown("PresentWindow"));
    EXPECT_EQ(Clicker::glbScore, start + 1200.0);
    Tap("PresentTake");
    EXPECT_EQ(Clicker::glbScore, start + 1800.0);
}

}  // namespace
