// What a new player meets in the first minutes, on the real screen through the pointer:
// buying ten levels or as many as the balance pays in one press, the prices in the shop
// list, buy buttons that show whether the balance pays, the menu badges, the offline
// window's time away and the tutorial's pictures.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/AnimationPlayer.h"
#include "platform/Image.h"
#include "platform/NumberFormat.h"
#include "platform/ScrollView.h"
#include "platform/TextFile.h"
#include "platform/desktop/LocalAdService.h"
#include "rewards/DonatShop.h"
#include "scene/BuyButtonLook.h"
#include "shell/CatWalker.h"
#include "shop/ShopPanel.h"
#include "support/RealScreen.h"

namespace {

class FirstSessionSceneTest : public RealScreenTest {
protected:
    void SetUp() override {
        clock_ = &clock;
        ads_ = &ads;
        RealScreenTest::SetUp();
    }

    Cat1& Cat(int index) { return *scene_->FindAny("Cat" + std::to_string(index + 1))->GetComponent<Cat1>(); }
    Button& Row(int index) { return *scene_->FindAny("ShopList/" + std::to_string(index))->GetComponent<Button>(); }
    ShopPanel& Shop() { return *scene_->FindAny("CatWindow")->GetComponent<ShopPanel>(); }
    DonatShop& Statistics() { return *scene_->FindAny("BonusShop")->GetComponent<DonatShop>(); }
    bool Ready(const std::string& button) { return scene_->FindAny(button)->GetComponent<BuyButtonLook>()->ready(); }
    void OpenShop() {
        Tap("MenuCats");
        Run(0.7);
    }
    void OpenCat(int row) {
        Tap("ShopList/" + std::to_string(row));
        Run(0.4);
    }

    // What a purchase may change, for one cat.
    struct Outcome {
        int level;
        double cost, balance;
        int catsCounted;
        std::array<bool, 16> rows;
        size_t walkers;
        int flashes;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Now(int cat) {
        Outcome o{Cat(cat).levelCat,
                  Cat(cat).costCat,
                  Clicker::glbScore,
                  Statistics().unlockAllCatCount,
                  {},
                  CatWalker::catsWithLvl.size(),
                  Flashes()};
        for (int i = 0; i < 16; ++i) o.rows[static_cast<size_t>(i)] = Row(i).interactable;
        return o;
    }
    void Restore(int cat, const Outcome& o) {
        Cat(cat).levelCat = o.level;
        Cat(cat).costCat = o.cost;
        Clicker::glbScore = o.balance;
        Statistics().unlockAllCatCount = o.catsCounted;
        for (int i = 0; i < 16; ++i) Row(i).interactable = o.rows[static_cast<size_t>(i)];
        Shop().catWalkerScript->CreateListOfCats();
    }
    // The flash overlay is the one clip player under the picture's frame.
    int Flashes() {
        return scene_->FindAny("CatPictureFrame")
            ->GetComponentInChildren<AnimationPlayer>()
            ->playCount("ShopFlashAnim");
    }
    void ScrollListTo(float position) {
        scene_->FindAny("ShopList")->GetComponent<ScrollView>()->verticalPosition = position;
        Run(0.05);
    }

    // The popups shown now, of the kind named ("BoughtPopup", "LevelsBoughtPopup", ...).
    int ShownPopups(const std::string& kind) {
        int n = 0;
        for (int k = 1; k <= 7; ++k) n += scene_->FindAny(kind + std::to_string(k))->activeSelf() ? 1 : 0;
        return n;
    }

    void WriteSave(const SaveToFile& r) { WriteTextFileAtomically((dataDir_ / "Save.json").string(), SaveToJson(r)); }
    SaveToFile NewGameRecord() {
        SaveToFile r;
        r.allTutIsCompl = 1;
        r.levelCat.assign(16, 0);
        r.firstBonus.assign(16, 1);
        r.secondBonus.assign(16, 1);
        r.thirdBonus.assign(16, 1);
        r.fourBonus.assign(16, 0);
        for (int i = 0; i < 16; ++i) r.costCat.push_back(cats_[static_cast<size_t>(i)].costCat);
        const LocalDateTime t = clock.now;
        r.date = {t.year, t.month, t.day, t.hour, t.minute};
        return r;
    }

    FakeClock clock{{2026, 3, 1, 10, 0, 0}};
    LocalAdService ads{LocalAdService::Mode::Ready};
};

// A x10 or Max press buys level after level exactly as that many Buy presses would: the same
// half-even prices, price factor, ceiling, first-purchase effects (statistics, the next row,
// the walkers' list, the flash) and the same balance, to the last bit.
TEST_F(FirstSessionSceneTest, EachLevelOfABulkPressIsOneBuyPress) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        int cat, level;
        double cost, factor, balance;
        const char* button;
        int levels;  // what the press buys
    } cases[] = {
        {"TenOfTen", 0, 5, 20.0, 1.13, 1e6, "BuyTenButton", 10},
        // 12.5 is paid with 12, then 25 and 50: 87 pays three levels exactly, 86 two.
        {"HalfToEvenDown", 0, 5, 12.5, 2.0, 87.0, "BuyTenButton", 3},
        {"OneShort", 0, 5, 12.5, 2.0, 86.0, "BuyMaxButton", 2},
        // 13.5 is paid with 14, then 40.5 with 40.
        {"HalfToEvenUp", 0, 5, 13.5, 3.0, 54.0, "BuyTenButton", 2},
        // 100, 150, 225, then 337.5 paid with 338: 813 of 1,000.
        {"FirstPurchaseUnlocksTheNextRow", 3, 0, 100.0, 1.5, 1000.0, "BuyTenButton", 4},
        {"TheLastCatUnlocksNoRow", 15, 0, 100.0, 1.5, 1000.0, "BuyMaxButton", 4},
        // The price stays at the ceiling of 1e19 after the purchase.
        {"AtThePriceCeiling", 0, 5, 1e19, 1.13, 1e19, "BuyTenButton", 1},
        {"MaxBuysWhatTheBalancePays", 0, 5, 1.0, 1.5, 1e6, "BuyMaxButton", 32},
        {"MaxStopsAtAThousandLevels", 0, 5, 0.4, 1.0, 5.0, "BuyMaxButton", ShopPanel::kMostLevelsAtOnce},
        {"NothingPaid", 0, 5, 20.0, 1.13, 19.0, "BuyTenButton", 0},
        {"TheHighestLevel", 0, kTop - 1, 20.0, 1.13, 1e6, "BuyTenButton", 1},
    };
    // No income, so the balance changes only by what the presses pay.
    for (int i = 0; i < 16; ++i) Cat(i).dpsCat = 0.0;
    OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cat(c.cat).costMultipler = c.factor;
        Row(c.cat).interactable = true;
        if (c.cat > 3) ScrollListTo(0.0f);
        OpenCat(c.cat);
        std::array<bool, 16> rows{};
        rows[0] = rows[static_cast<size_t>(c.cat)] = true;
        Restore(c.cat, {c.level, c.cost, c.balance, 0, rows, 0, 0});
        const Outcome before = Now(c.cat);
        const int ring = Shop().nextShopPrefab;
        Tap(c.button);
        const Outcome bulk = Now(c.cat);
        EXPECT_EQ(bulk.level - before.level, c.levels);
        EXPECT_EQ(Shop().nextShopPrefab, (ring + 1) % 7) << "one popup a press";
        if (c.levels >= 2)
            EXPECT_EQ(LabelText("LevelsBoughtPopup" + std::to_string(ring + 1)),
                      "+" + std::to_string(c.levels) + " levels!");
        else if (c.levels == 1)
            EXPECT_EQ(LabelText("LevelsBoughtPopup" + std::to_string(ring + 1)), "Purchased!");
        else
            EXPECT_TRUE(scene_->FindAny("NotEnoughPopup" + std::to_string(ring + 1))->activeSelf());

        // The same levels, one Buy press each; one press more is refused (unless Max
        // stopped at its bound or the cat is at the highest level).
        Restore(c.cat, before);
        for (int k = 0; k < c.levels; ++k) Tap("BuyButton");
        EXPECT_EQ(Now(c.cat), (Outcome{bulk.level, bulk.cost, bulk.balance, bulk.catsCounted, bulk.rows, bulk.walkers,
                                       bulk.flashes + (bulk.flashes - before.flashes)}));
        if (c.levels < 10 && c.levels < ShopPanel::kMostLevelsAtOnce && Cat(c.cat).levelCat != kTop) {
            const int level = Cat(c.cat).levelCat;
            Tap("BuyButton");
            EXPECT_EQ(Cat(c.cat).levelCat, level);
        }
        Tap("CatClose");
        Run(0.4);
        ScrollListTo(1.0f);
    }
}

// The x10 caption tells what ten levels cost, the Max caption how many levels the balance
// pays; the buy buttons look ready exactly when the balance pays what they buy, and a
// muted button still answers its press.
TEST_F(FirstSessionSceneTest, BuyButtonsTellWhatThePressBuysAndWhetherTheBalancePaysIt) {
    OpenShop();
    OpenCat(0);
    // 20, 22.6, 25.538, ...: paid as 20, 23, 26, 29, 33, 37, 42, 47, 53, 60.
    EXPECT_EQ(LabelText("BuyTenButtonDetail"), "370");
    EXPECT_EQ(LabelText("BuyMaxButtonDetail"), "+0");
    for (const char* button : {"BuyButton", "BuyTenButton", "BuyMaxButton"}) EXPECT_FALSE(Ready(button)) << button;
    Tap("BuyButton");
    EXPECT_EQ(ShownPopups("NotEnoughPopup"), 1);

    Clicker::glbScore = 369.0;
    Run(0.05);
    EXPECT_EQ(LabelText("BuyMaxButtonDetail"), "+9");
    EXPECT_TRUE(Ready("BuyButton"));
    EXPECT_TRUE(Ready("BuyMaxButton"));
    EXPECT_FALSE(Ready("BuyTenButton"));
    Tap("BuyTenButton");  // muted, and still buys what it can
    EXPECT_EQ(Cat(0).levelCat, 9);
    EXPECT_EQ(LabelText("BuyTenButtonDetail"), "1,107");  // 60 + 68 + ... for levels 10 to 19
    EXPECT_EQ(LabelText("BuyMaxButtonDetail"), "+0");

    // An upgrade the balance does not pay yet looks faded; its window's Buy too.
    Clicker::glbScore = 60.0;
    Tap("BuyButton");
    ASSERT_EQ(Cat(0).levelCat, 10);
    Run(0.05);
    EXPECT_FALSE(Ready("CatCard/1"));
    Tap("CatCard/1");
    Run(0.4);
    EXPECT_FALSE(Ready("BuyBonusButton"));
    Clicker::glbScore = 800.0;
    Run(0.05);
    EXPECT_TRUE(Ready("BuyBonusButton"));
    Tap("BuyBonusButton");
    EXPECT_EQ(Cat(0).firstBonus, Cat1::kFirstBonusBought);
}

// Each pressable row shows the price of its next level, the next cat's included; the
// price follows every purchase at once and stays in the display format in every language.
TEST_F(FirstSessionSceneTest, TheListShowsThePriceOfEveryRowThatCanBePressed) {
    OpenShop();
    EXPECT_TRUE(Shown("Price0"));
    EXPECT_EQ(LabelText("Price0"), "20");
    EXPECT_EQ(LabelText("ShopList/0/Name0"), "???");
    for (int row = 1; row < 16; ++row) EXPECT_FALSE(Shown("Price" + std::to_string(row))) << row;

    Clicker::glbScore = 1e5;
    OpenCat(0);
    Tap("BuyMaxButton");
    const int level = Cat(0).levelCat;
    Run(0.05);
    Tap("CatClose");
    Run(0.05);  // before the list's own refresh at the end of the closing clip
    NumberFormat display;
    display.decimalDigits = 0;
    EXPECT_EQ(LabelText("Price0"), display.Format(Cat(0).costCat));
    EXPECT_TRUE(Shown("Price1"));
    EXPECT_EQ(LabelText("Price1"), "220");
    EXPECT_EQ(LabelText("ShopList/1/Name1"), "???");  // the next cat keeps its secret
    EXPECT_GT(level, 1);
    Run(0.5);
    Tap("MenuCats");  // the panel closes, out of the language button's way
    Run(0.7);

    // Through the language button to Japanese: the same digits, in the Japanese face.
    for (int press = 0; press < 10 && table_->CurrentLanguage() != "Japanese"; ++press) Tap("LanguageButton");
    ASSERT_EQ(table_->CurrentLanguage().value_or(""), "Japanese");
    OpenShop();
    EXPECT_EQ(LabelText("Price1"), "220");
    EXPECT_EQ(scene_->FindAny("Price1")->GetComponent<Label>()->font, FontFace::CJK);
    Clicker::glbScore = 1000.0;
    OpenCat(1);
    Tap("BuyButton");
    Run(0.05);
    EXPECT_EQ(LabelText("Price1"), "249");  // 220 x 1.13 = 248.6
}

// The badges follow the game within a frame, whether their panel is open or not.
TEST_F(FirstSessionSceneTest, TheMenuBadgesShowWhatWaitsToBeClaimedOrBought) {
    Clicker& clicker = *scene_->FindAny("Clicker")->GetComponent<Clicker>();
    EXPECT_FALSE(Shown("MenuAchievementsBadge"));
    EXPECT_FALSE(Shown("MenuCatnipBadge"));
    clicker.allClicks = 2999;
    Tap("BigButton");  // 2,000 and 3,000 taps
    EXPECT_TRUE(Shown("MenuAchievementsBadge"));
    EXPECT_EQ(LabelText("MenuAchievementsBadgeCount"), "2");
    Run(0.7);
    Tap("MenuAchievements");
    Run(0.7);
    Tap("AchievementListContent/1");
    EXPECT_EQ(LabelText("MenuAchievementsBadgeCount"), "1");
    Tap("AchievementListContent/2");
    EXPECT_FALSE(Shown("MenuAchievementsBadge"));
    Run(0.7);
    Tap("MenuAchievements");  // closed again, off the big cat
    Run(0.7);

    // Catnip row 2: its taps run down and a balance above 50,000.
    AhievButtons& ladder = *scene_->FindAny("CatnipList")->GetComponent<AhievButtons>();
    ladder.needTapsFor2Button = 1;
    Clicker::glbScore = 50000.0;
    Tap("MenuCatnip");
    Run(0.7);
    EXPECT_FALSE(Ready("CatnipBuy2"));  // a tap still needed
    Tap("MenuCatnip");
    Run(0.7);
    Tap("BigButton");  // the last tap it needed, and one PF more
    EXPECT_TRUE(Shown("MenuCatnipBadge"));
    Run(0.7);
    Tap("MenuCatnip");
    Run(0.7);
    EXPECT_TRUE(Ready("CatnipBuy2"));
    Tap("CatnipBuy2");
    EXPECT_FALSE(Shown("MenuCatnipBadge"));
}

// A bulk press is a press of the cat window, not of the menu's cat shop button: only the
// twentieth press of that button asks for the interstitial, however many x10 and Max
// presses come between.
TEST_F(FirstSessionSceneTest, BulkPressesDoNotCountTowardsTheInterstitial) {
    Run(LocalAdService::kLoadSeconds + 0.1);
    Clicker::glbScore = 1e12;
    for (int press = 1; press < 20; ++press) {
        Tap("MenuCats");
        Run(0.65);
        if (Shown("ShopList")) {
            OpenCat(0);
            Tap("BuyTenButton");
            Tap("BuyMaxButton");
        }
        EXPECT_FALSE(Shown("AdOverlay")) << press;
    }
    Tap("MenuCats");
    EXPECT_TRUE(Shown("AdOverlay"));
}

// Back after three hours: the window says how long, and that the cats worked two of them.
TEST_F(FirstSessionSceneTest, TheOfflineWindowSaysHowLongThePlayerWasAway) {
    scene_.reset();
    SaveToFile r = NewGameRecord();
    r.levelCat[0] = 10;
    r.date = {2026, 3, 1, 6, 55};
    WriteSave(r);
    Build();
    Run(0.4);
    ASSERT_TRUE(Shown("OfflineAwayLabel"));
    EXPECT_EQ(LabelText("OfflineAwayLabel"),
              "Away for 3 h 5 min · your cats work two hours at most while you are away");
    EXPECT_EQ(LabelText("OfflineAmount"), "72,000 PF");
    // Under the window's shade the language button cannot be pressed; a language chosen
    // otherwise still reaches the line.
    table_->SetCurrentLanguage("German");
    Run(0.05);
    EXPECT_EQ(LabelText("OfflineAwayLabel"),
              "Abwesend: 3 Std. 5 Min. · ohne dich arbeiten deine Katzen höchstens zwei Stunden");
}

// Each tutorial step that speaks of a part of the game shows its picture.
TEST_F(FirstSessionSceneTest, TheTutorialPicturesGoWithTheirWords) {
    scene_.reset();
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    passTutorial_ = false;
    Build();
    struct Step {
        const char* words;
        const char* picture;  // nullptr: none
    } steps[] = {
        {"TutorialText1", nullptr},
        {"TutorialText2", "TutorialTapScreen"},
        {"TutorialText4", "TutorialShopScreen"},
        {"TutorialText5", "TutorialShopScreen"},
        {"TutorialText6", "TutorialCatnipScreen"},
        {"TutorialText7", "TutorialTrophiesPicture"},
        {"TutorialText8", "TutorialBonusPicture"},
        {"TutorialText9", "TutorialAwayScreen"},
    };
    const char* pictures[] = {"TutorialTapScreen",       "TutorialShopScreen",   "TutorialCatnipScreen",
                              "TutorialTrophiesPicture", "TutorialBonusPicture", "TutorialAwayScreen"};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.words);
        EXPECT_TRUE(Shown(step.words));
        for (const char* picture : pictures)
            EXPECT_EQ(Shown(picture), step.picture && std::string(picture) == step.picture) << picture;
        Tap("Tutorial");
    }
    EXPECT_FALSE(Shown("Tutorial"));
}

}  // namespace
