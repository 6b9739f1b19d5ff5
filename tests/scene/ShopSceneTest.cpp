#include <gtest/gtest.h>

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

namespace {

namespace fs = std::filesystem;

class QuietDevice : public DeviceInfo {
public:
    std::string Language() const override { return "Unknown"; }
    bool OpenUrl(const std::string&) override { return false; }
};

// The real game screen, headless, played through the pointer as a new player would.
class ShopSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() /
                   ("purrflux_shop_" + std::string(::testing::UnitTest::GetInstance()
                                                       ->current_test_info()
                                                       ->name()));
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        const std::string content = PURRFLUX_SOURCE_CONTENT_DIR;
        table_ = std::make_unique<TranslationTable>(content + "/lang", "", "Unknown");
        cats_ = LoadCatCatalog(content + "/cats.json");
        Build();
    }
    void TearDown() override {
        scene_.reset();
        fs::remove_all(dataDir_);
    }
    void Build() {
        Services services;
        services.device = &device_;
        services.translations = table_.get();
        services.dataDirectory = dataDir_.string();
        services.contentDirectory = PURRFLUX_SOURCE_CONTENT_DIR;
        scene_ = BuildGameScreen(services, ScreenMetrics{}, cats_);
        scene_->Load();
        scene_->Frame(kFrame);
    }

    // A press and release at the centre of the named object, which must reach its button.
    void Tap(const std::string& name) {
        GameObject* o = scene_->Find(name);
        ASSERT_NE(o, nullptr) << name;
        const Vec2 at = o->ScreenRect().Center();
        ASSERT_EQ(scene_->HitTest(at), o->GetComponent<Button>()) << name << " is covered";
        scene_->input().QueuePointer({PointerEvent::Kind::Down, at});
        scene_->input().QueuePointer({PointerEvent::Kind::Up, at});
        scene_->Frame(kFrame);
    }
    void Back() {
        scene_->input().QueueBackKey();
        scene_->Frame(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) scene_->Frame(kFrame);
    }
    std::string LabelText(const std::string& name) {
        GameObject* o = scene_->Find(name);
        return o && o->GetComponent<Label>() ? o->GetComponent<Label>()->text : "(no label)";
    }
    bool Shown(const std::string& name) {
        GameObject* o = scene_->FindAny(name);
        return o && scene_->IsDrawn(*o);
    }
    Cat1& Cat(int index) {
        return *scene_->FindAny("Cat" + std::to_string(index + 1))->GetComponent<Cat1>();
    }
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

    static constexpr double kFrame = 1.0 / 60;
    QuietDevice device_;
    fs::path dataDir_;
    std::unique_ptr<TranslationTable> table_;
    CatCatalog cats_;
    std::unique_ptr<Scene> scene_;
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
    EXPECT_EQ(LabelText("CatPrice"), "Cost: 23");  // 20 x 1.13 = 22.6
    EXPECT_TRUE(Shown("BoughtPopup1"));
    EXPECT_TRUE(RowPressable(1));
    EXPECT_FALSE(RowPressable(2));

    Run(0.15);
    EXPECT_EQ(LabelText("IncomeLabel"), "PF per sec: +1");

    Tap("CatClose");
    Run(0.4);
    EXPECT_FALSE(Shown("CatWindow"));
    EXPECT_TRUE(Shown("ShopList"));
    EXPECT_EQ(LabelText("ShopList/0/Name0"), "Sir Biscuit");
    EXPECT_EQ(LabelText("ShopList/0/Level0"), "Level 1");
    EXPECT_EQ(LabelText("ShopList/0/Output0"), "1 PF/s");
}

TEST_F(ShopSceneTest, TheBackKeyClosesTheBonusWindowThenTheCatWindowThenThePanel) {
    Cat(0).levelCat = 10;
    OpenShop();
    OpenCat(0);
    Tap("CatWindow/1");
    Run(0.4);
    EXPECT_TRUE(Shown("BonusWindow"));
    EXPECT_EQ(LabelText("BonusPrice"), "Cost: 800");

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

TEST_F(ShopSceneTest, BuyingTheSecretPictureShowsItAndATapClosesIt) {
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
}

TEST_F(ShopSceneTest, BoughtCatsAndTheirPricesComeBackAfterQuitAndRestart) {
    Clicker::glbScore = 100.0;
    OpenShop();
    OpenCat(0);
    for (int i = 0; i < 3; ++i) Tap("BuyButton");
    const std::string price = LabelText("CatPrice");
    EXPECT_EQ(price, "Cost: 29");  // 20 x 1.13^3 = 28.86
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
