#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include "achievements/BonusPicSpriteChanger.h"
#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/TranslationTable.h"
#include "scene/GameScreen.h"
#include "support/RealScreen.h"

namespace {

namespace fs = std::filesystem;

// The real game screen, headless, played through the pointer as a new player would.
class ShopSceneTest : public RealScreenTest {
protected:
    Cat1& Cat(int index) { return *scene_->FindAny("Cat" + std::to_string(index + 1))->GetComponent<Cat1>(); }
    bool RowPressable(int row) {
        return scene_->FindAny("ShopList/" + std::to_string(row))->GetComponent<Button>()->interactable;
    }
    void OpenShop() {
        Tap("MenuCats");
        Run(0.7);  // the opening clip, and the menu's lock
    }
    void OpenCat(int row) {
        Tap("ShopList/" + std::to_string(row));
        Run(0.4);
    }
};

TEST_F(ShopSceneTest, ANewPlayerTapsBuysTheFirstCatAndSeesItEarn) {
    EXPECT_FALSE(Shown("ShopList"));
    for (int taps = 0; Clicker::glbScore < cats_[0].costCat && taps < 1000; ++taps) Tap("BigButton");
    OpenShop();
    EXPECT_TRUE(Shown("ShopList"));
    EXPECT_EQ(LabelText("ShopList/0/Name0"), "???");
    EXPECT_EQ(LabelText("ShopList/0/Level0"), "Level 0");
    EXPECT_TRUE(RowPressable(0));
    for (int row = 1; row < 16; ++row) EXPECT_FALSE(RowPressable(row)) << row;

    OpenCat(0);
    EXPECT_EQ(LabelText("CatName"), "???");
    EXPECT_EQ(LabelText("CatLevel"), "Level: 0");
    EXPECT_EQ(LabelText("CatOutput"), "PF per sec: ???");
    EXPECT_EQ(LabelText("CatPrice"), "Cost: 20");
    const double before = Clicker::glbScore;
    Tap("BuyButton");
    EXPECT_DOUBLE_EQ(Clicker::glbScore, before - 20.0);
    EXPECT_EQ(LabelText("CatName"), "Sir Biscuit");
    EXPECT_EQ(LabelText("CatLevel"), "Level: 1");
    EXPECT_EQ(LabelText("CatOutput"), "PF per sec: 1");
    EXPECT_EQ(LabelText("CatPrice"), "Cost: 23");  // 20 x 1.17 = 23.4
    EXPECT_TRUE(Shown("BoughtPopup1"));
    EXPECT_TRUE(RowPressable(1));
    EXPECT_FALSE(RowPressable(2));

    // The income label shows the income of the step before: within two income steps.
    Run(0.25);
    EXPECT_EQ(LabelText("IncomeLabel"), "PF per sec: +1");

    Tap("CatClose");
    Run(0.4);
    EXPECT_FALSE(Shown("CatWindow"));
    EXPECT_TRUE(Shown("ShopList"));
    EXPECT_EQ(LabelText("ShopList/0/Name0"), "Sir Biscuit");
    EXPECT_EQ(LabelText("ShopList/0/Level0"), "Level 1");
    EXPECT_EQ(LabelText("ShopList/0/Output0"), "1 PF/s");
}

TEST_F(ShopSceneTest, ARowsNameLevelAndOutputNeverRunIntoEachOther) {
    // Long texts shrink to their boxes, so boxes apart keep them apart: the name and the
    // level side by side on the first line, the output on a line of its own below.
    for (int row = 0; row < 16; ++row) {
        const std::string at = "ShopList/" + std::to_string(row) + "/";
        const Rect name = scene_->FindAny(at + "Name" + std::to_string(row))->ScreenRect();
        const Rect level = scene_->FindAny(at + "Level" + std::to_string(row))->ScreenRect();
        const Rect output = scene_->FindAny(at + "Output" + std::to_string(row))->ScreenRect();
        EXPECT_LE(name.x + name.w, level.x) << row;
        EXPECT_LE(output.y + output.h, std::min(name.y, level.y)) << row;
    }
}

TEST_F(ShopSceneTest, TheBackKeyClosesTheBonusWindowThenTheCatWindowThenThePanel) {
    Cat(0).levelCat = 10;
    OpenShop();
    OpenCat(0);
    Tap("CatWindow/1");
    Run(0.4);
    EXPECT_TRUE(Shown("BonusWindow"));
    EXPECT_EQ(LabelText("BonusPrice"), "Cost: 110,000");

    Back();
    Run(0.4);
    EXPECT_FALSE(Shown("BonusWindow"));
    EXPECT_TRUE(Shown("CatWindow"));
    Back();
    Run(0.4);
    EXPECT_FALSE(Shown("CatWindow"));
    EXPECT_TRUE(Shown("ShopList"));
    Back();
    Run(0.4);
    EXPECT_FALSE(Shown("ShopList"));
}

TEST_F(ShopSceneTest, AMenuPressClosesTheOpenWindowsAndSwitchesPanels) {
    Cat(0).levelCat = 10;
    OpenShop();
    OpenCat(0);
    Tap("CatWindow/1");
    Run(0.4);
    Tap("MenuAchievements");
    Run(0.7);
    EXPECT_FALSE(Shown("CatWindow"));
    EXPECT_FALSE(scene_->FindAny("BonusWindow")->activeSelf());
    EXPECT_FALSE(Shown("ShopList"));
    EXPECT_TRUE(Shown("AchievementsPanelTitle"));
    // The cat window opens clean next time: no bonus window left over from before.
    Tap("MenuCats");
    Run(0.7);
    OpenCat(0);
    EXPECT_FALSE(Shown("BonusWindow"));
}

TEST_F(ShopSceneTest, BuyingTheSecretPictureShowsItAndATapOrTheBackKeyClosesIt) {
    Cat(2).levelCat = 100;
    Cat(1).levelCat = 1;
    Cat(0).levelCat = 1;
    Clicker::glbScore = cats_[2].fourBonusCost;
    OpenShop();
    OpenCat(2);  // row 3 opened by the menu press, since cat 2 is bought
    const std::string output = LabelText("CatOutput");
    Tap("CatWindow/4");
    Run(0.4);
    EXPECT_EQ(LabelText("BonusTitle"), "Secret Illustration");
    Tap("BuyBonusButton");
    Run(0.8);
    EXPECT_EQ(Cat(2).fourBonus, 1);
    EXPECT_LT(Clicker::glbScore, 0.001 * cats_[2].fourBonusCost);  // paid; a little income since
    EXPECT_EQ(LabelText("CatOutput"), output);
    EXPECT_FALSE(Shown("BonusWindow"));
    EXPECT_TRUE(Shown("PicturePanel"));
    EXPECT_EQ(scene_->Find("PicturePanel")->GetComponent<Image>()->picture, cats_[2].secretPicture);

    Tap("PictureWindow");
    Run(0.5);
    EXPECT_FALSE(Shown("PictureWindow"));
    EXPECT_TRUE(Shown("CatWindow"));
    // Bought for good: the fourth button now opens the picture straight away.
    Tap("CatWindow/4");
    Run(0.8);
    EXPECT_TRUE(Shown("PicturePanel"));
    EXPECT_FALSE(Shown("BonusWindow"));

    // The back key closes the picture first and leaves what lies beneath; then the cat
    // window, then the panel.
    Back();
    Run(0.5);
    EXPECT_FALSE(Shown("PictureWindow"));
    EXPECT_TRUE(Shown("CatWindow"));
    EXPECT_TRUE(Shown("ShopList"));
    Back();
    Run(0.5);
    EXPECT_FALSE(Shown("CatWindow"));
    EXPECT_TRUE(Shown("ShopList"));
    Back();
    Run(0.7);
    EXPECT_FALSE(Shown("ShopList"));
}

TEST_F(ShopSceneTest, BoughtCatsAndTheirPricesComeBackAfterQuitAndRestart) {
    Clicker::glbScore = 100.0;
    OpenShop();
    OpenCat(0);
    for (int i = 0; i < 3; ++i) Tap("BuyButton");
    const std::string price = LabelText("CatPrice");
    EXPECT_EQ(price, "Cost: 32");  // 20 x 1.17^3 = 32.03
    scene_->ReportQuit();
    scene_.reset();

    Build();
    EXPECT_FALSE(RowPressable(1));  // rows open at the first press of the cat shop button
    OpenShop();
    EXPECT_EQ(LabelText("ShopList/0/Name0"), "Sir Biscuit");
    EXPECT_EQ(LabelText("ShopList/0/Level0"), "Level 3");
    EXPECT_TRUE(RowPressable(1));
    EXPECT_FALSE(RowPressable(2));
    OpenCat(0);
    EXPECT_EQ(LabelText("CatLevel"), "Level: 3");
    EXPECT_EQ(LabelText("CatPrice"), price);
}

}  // namespace
