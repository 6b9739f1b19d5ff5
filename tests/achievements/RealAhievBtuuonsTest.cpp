/*
 * Tests the achievement rows on a scene built by hand: when each kind of condition opens its row,
 * what a row hides until its cat is bought, what a claim changes, and when the final picture is
 * offered. The fixture builds a new scene for each test. A test then writes the state straight
 * into the clicker, the cats or the flags, calls Refresh so that the rows read it, and presses
 * buttons through Claim or Click. The last test needs no scene and checks the English phrases
 * alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achievements/BonusPicSpriteChanger.h"
#include "achievements/RealAchievHolder.h"
#include "achievements/RealAhievBtuuons.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "support/Clips.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Differs from the names given to the cats' portraits, so a portrait left untouched can be told
// from a revealed one.
constexpr const char* kStartPortrait = "portrait_placeholder.svg";
const Color kCard{1, 1, 1, 1};

// The achievements panel by hand, with the game's English texts: the economy core, the
// roster, the flags, 46 rows named "1" to "46" (each with its status label as first child,
// a description and a portrait) and the picture window. As on the screen, row 46's first
// child is the all-achievements button, whose label is row 46's status.
struct AchievementsTest : ::testing::Test {
    // Declared before the scene, whose services point to it: members are destroyed in reverse
    // order, so the table outlives the scene.
    TranslationTable table{RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English"};
    std::unique_ptr<Scene> scene;
    Clicker* clicker = nullptr;
    std::array<Cat1*, 16> cats{};
    RealAchievHolder* holder = nullptr;
    std::array<RealAhievBtuuons*, 46> rows{};
    // The last slot stays null, because row 46 is pressed through allButton instead.
    std::array<Button*, 46> buttons{};
    std::array<Label*, 46> statuses{}, descriptions{};
    std::array<Image*, 46> cards{}, portraits{};
    Label* counter = nullptr;
    Button* allButton = nullptr;
    GameObject* pictureWindow = nullptr;
    AnimationPlayer* picturePlayer = nullptr;

    void SetUp() override {
        // These two are static and would otherwise carry values over from the test before.
        Clicker::glbScore = 0.0;
        BonusPicSpriteChanger::changeSprite = 0;
        Services services;
        services.translations = &table;
        scene = std::make_unique<Scene>(services);
        GameObject& core = scene->Create("Clicker");
        clicker = &core.AddComponent<Clicker>();
        for (int i = 0; i < 16; ++i) {
            cats[i] = &scene->Create("Cat" + std::to_string(i + 1)).AddComponent<Cat1>();
            // Adding 100 and cutting the first digit pads the number to two digits: i = 0 gives
            // 101 and then "01", i = 15 gives 116 and then "16".
            cats[i]->spritePortrait = "cat_" + std::to_string(100 + i + 1).substr(1) + "_portrait.svg";
        }
        GameObject& flags = scene->Create("AchievementFlags");
        holder = &flags.AddComponent<RealAchievHolder>();
        pictureWindow = &scene->Create("PictureWindow");
        pictureWindow->AddComponent<BonusPicSpriteChanger>();
        picturePlayer = &pictureWindow->AddComponent<AnimationPlayer>();
        AddClip(*picturePlayer, "BonusPicFlashParent", 0.25f);
        // Starts hidden, so that finding it active later proves that a press opened it.
        pictureWindow->SetActive(false);
        GameObject& list = scene->Create("AchievementList");
        counter = &scene->Create("AchievementsCounter", &list).AddComponent<Label>();

        for (int n = 1; n <= 46; ++n) {
            const int i = n - 1;
            GameObject& row = scene->Create(std::to_string(n), &list);
            cards[i] = &row.AddComponent<Image>();
            // Created before the row's other children, since the status label has to be the first
            // child.
            GameObject& status = scene->Create(n == 46 ? "AllAchievementsButton" : "Status", &row);
            statuses[i] = &status.AddComponent<Label>();
            if (n == 46) {
                allButton = &status.AddComponent<Button>();
                // Buttons start disabled, so a test that finds one enabled knows the rows did it.
                allButton->interactable = false;
            } else {
                buttons[i] = &row.AddComponent<Button>();
                buttons[i]->interactable = false;
            }
            descriptions[i] = &scene->Create("AchievDescription", &row).AddComponent<Label>();
            GameObject& portrait = scene->Create("Portrait", &row);
            portraits[i] = &portrait.AddComponent<Image>();
            portraits[i]->picture = kStartPortrait;
            auto& r = row.AddComponent<RealAhievBtuuons>();
            r.realAchivevHolderPan = &flags;
            r.allAchiveImage = &portrait;
            r.allAchiveText = &descriptions[i]->gameObject();
            r.allCats = cats;
            r.mainclicker = &core;
            r.BonusPicture = pictureWindow;
            r.allAchiveTextText46 = counter;
            rows[i] = &r;
            // r is itself a reference, so capturing it by reference reaches the component in the
            // scene, not something that ends with this pass of the loop.
            if (buttons[i]) buttons[i]->onClick.push_back([&r] { r.OnClickAhcButt(); });
        }
        // A second loop is needed because the button and label of row 46 do not exist until the
        // first loop has made its last pass.
        for (auto* r : rows) {
            r->allAchiveTextText46Button = allButton;
            r->allAchiveTextText46ButtonText = statuses[45];
        }
        allButton->onClick.push_back([r = rows[45]] { r->GetLastAchiev(); });
        scene->Load();
        scene->Frame(kFrame);
    }

    // What the menu does when its achievements button is pressed.
    void Refresh() {
        rows[45]->OnEnableTwo();
        for (int i = 0; i < 45; ++i) rows[i]->OnEnableTwo();
    }
    // Takes a row number from 1 to 45; row 46 has a null slot here and is pressed through
    // allButton.
    void Claim(int n) { buttons[n - 1]->Click(); }
};

// The cases sit at or near the thresholds: 1999 taps leave row 1 locked and 2000 open it. Row 46
// opens at exactly 45 claims, so both 44 and 46 leave it locked.
TEST_F(AchievementsTest, EachConditionOpensItsRowAtItsThreshold) {
    using Setup = std::function<void(AchievementsTest&)>;
    struct Case {
        const char* name;
        int row;
        Setup setup;
        const char* status;
        bool pressable;
    };
    // Cats are numbered from 1 here, so cat 9 is cats[8]. The inner lambda copies its values
    // because it runs only later, in the loop over the cases.
    const auto level = [](int cat, int lv) { return [=](AchievementsTest& t) { t.cats[cat - 1]->levelCat = lv; }; };
    // Works on the first cat alone and also sets its level to 120, so these cases differ only in
    // the bonus factors. A fourth bonus does not make up for a missing third.
    const auto bonuses = [](int first, int second, int third, int four) {
        return [=](AchievementsTest& t) {
            Cat1& cat = *t.cats[0];
            cat.levelCat = 120;
            cat.firstBonus = first;
            cat.secondBonus = second;
            cat.thirdBonus = third;
            cat.fourBonus = four;
        };
    };
    const auto taps = [](int n) { return [=](AchievementsTest& t) { t.clicker->allClicks = n; }; };
    const auto claims = [](int n) { return [=](AchievementsTest& t) { t.clicker->getAllAchiev = n; }; };
    const Case cases[] = {
        {"1999Taps", 1, taps(1999), "Locked", false},
        {"2000Taps", 1, taps(2000), "+ 20% PFT", true},
        {"7499Taps", 4, taps(7499), "Locked", false},
        {"10000Taps", 5, taps(10000), "+ 20% PFT", true},
        {"Level99", 6, level(1, 99), "Locked", false},
        {"Level100", 6, level(1, 100), "+ 20% PFT", true},
        {"Cat9Level30", 14, level(9, 30), "+ 20% PFT", true},
        {"Cat10Level94", 17, level(10, 94), "Locked", false},
        {"Cat16Level50", 29, level(16, 50), "+ 20% PFT", true},
        {"TwoBonusesAndTheFourth", 30, bonuses(2, 10, 1, 1), "Locked", false},
        {"ThreeBonuses", 30, bonuses(2, 10, 10, 0), "+ 20% PFT", true},
        {"44Claims", 46, claims(44), "Locked", false},
        {"45Claims", 46, claims(45), "Show", true},
        {"46Claims", 46, claims(46), "Locked", false},
        {"ClaimedWhateverTheCondition", 2, [](AchievementsTest& t) { t.holder->getAchiev[1] = 1; }, "Achieved", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a fresh scene for each case, so that no case sees the taps, levels or claims of
        // the one before; the pointers in the fixture are all set anew.
        SetUp();
        c.setup(*this);
        Refresh();
        const int i = c.row - 1;
        EXPECT_EQ(statuses[i]->text, c.status);
        EXPECT_EQ((c.row == 46 ? allButton : buttons[i])->interactable, c.pressable);
        // Only a claimed row is tinted; a row that is locked or waiting to be claimed keeps the
        // plain card colour.
        EXPECT_EQ(cards[i]->color, std::string(c.status) == "Achieved" ? AhievButtons::kPurchasedTint : kCard);
    }
}

TEST_F(AchievementsTest, ACatRowKeepsItsSecretUntilTheCatIsBought) {
    Refresh();
    // Rows 6 and 30 belong to the first cat, rows 14 and 15 to the ninth.
    for (int n : {6, 14, 15, 30}) {
        EXPECT_EQ(descriptions[n - 1]->text, "???") << n;
        EXPECT_EQ(portraits[n - 1]->picture, kStartPortrait) << n;
    }
    EXPECT_EQ(descriptions[0]->text, "");  // rows without a cat keep their authored labels
    // A single level is enough to reveal the texts and portrait, though the row's own condition is
    // far from met and its status stays "Locked".
    cats[0]->levelCat = 1;
    cats[8]->levelCat = 3;
    Refresh();
    EXPECT_EQ(descriptions[5]->text, "Raise Sir Biscuit to level 100");
    EXPECT_EQ(portraits[5]->picture, "cat_01_portrait.svg");
    EXPECT_EQ(statuses[5]->text, "Locked");
    EXPECT_EQ(descriptions[13]->text, "Raise Clover to level 30");
    EXPECT_EQ(descriptions[14]->text, "Raise Clover to level 100");
    EXPECT_EQ(descriptions[29]->text, "Buy Sir Biscuit's first three upgrades");
    EXPECT_EQ(portraits[29]->picture, "cat_01_portrait.svg");
}

TEST_F(AchievementsTest, AClaimAddsTwentyPercentOfTheBaseToEveryTapAndHappensOnce) {
    // A base of 100 makes the shares easy to read: a tap gives 100 before the claim and 120 after
    // it.
    clicker->dpsPerClickMain = 100;
    clicker->allClicks = 2000;
    clicker->ClickOnButton();
    EXPECT_EQ(clicker->dpsPerClick, 100);
    Refresh();
    EXPECT_EQ(counter->text, "Achievements claimed: 0 /45");
    Claim(1);
    EXPECT_EQ(clicker->dpsPerClickMult, 1);
    EXPECT_EQ(clicker->getAllAchiev, 1);
    EXPECT_EQ(holder->getAchiev[0], 1);
    EXPECT_EQ(statuses[0]->text, "Achieved");
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_EQ(cards[0]->color, AhievButtons::kPurchasedTint);
    EXPECT_EQ(counter->text, "Achievements claimed: 1 /45");
    // The claim takes effect at the next tap: one claim adds 20% of the base, so 100 + 20 = 120.
    clicker->ClickOnButton();
    EXPECT_EQ(clicker->dpsPerClick, 120);

    // A claimed row stays claimed: a second press reaches no interactable button.
    Claim(1);
    // The taps still meet the condition, so this also checks that a refresh does not offer a
    // claimed row again.
    Refresh();
    EXPECT_EQ(clicker->dpsPerClickMult, 1);
    EXPECT_EQ(clicker->getAllAchiev, 1);
    EXPECT_EQ(statuses[0]->text, "Achieved");
    EXPECT_FALSE(buttons[0]->interactable);
}

TEST_F(AchievementsTest, TheFortyFifthClaimOffersThePictureAtOnceAndItCanBeShownAgain) {
    // One claim short of the full set: the first 44 rows are flagged and the count agrees with
    // them.
    clicker->getAllAchiev = 44;
    for (int i = 0; i < 44; ++i) holder->getAchiev[i] = 1;
    // Owning the last cat with its first three upgrades is what row 45 asks for.
    Cat1& last = *cats[15];
    last.levelCat = 1;
    last.firstBonus = 2;
    last.secondBonus = 10;
    last.thirdBonus = 10;
    Refresh();
    EXPECT_EQ(statuses[45]->text, "Locked");
    EXPECT_FALSE(allButton->interactable);
    EXPECT_EQ(counter->text, "Achievements claimed: 44 /45");

    // There is no Refresh before the checks below, so the claim itself has to update the counter
    // and row 46.
    Claim(45);
    EXPECT_EQ(counter->text, "Achievements claimed: 45 /45");
    EXPECT_EQ(statuses[45]->text, "Show");
    ASSERT_TRUE(allButton->interactable);

    // The button only opens the picture: the count stays at 45, the row stays on offer.
    for (int time = 1; time <= 2; ++time) {
        allButton->Click();
        EXPECT_TRUE(pictureWindow->activeSelf());
        // The play count must grow by exactly one for each press, which shows that the second
        // press plays the clip again.
        EXPECT_EQ(picturePlayer->playCount("BonusPicFlashParent"), time);
        EXPECT_EQ(BonusPicSpriteChanger::changeSprite, RealAhievBtuuons::kAllAchievementsPicture);
        // Closing the window and refreshing puts the second press in the same situation as a later
        // visit to the panel.
        pictureWindow->SetActive(false);
        Refresh();
        EXPECT_EQ(clicker->getAllAchiev, 45);
        // Showing the picture must not set the flag of row 46, or the next refresh would show it
        // as "Achieved" and disable its button.
        EXPECT_EQ(holder->getAchiev[45], 0);
        EXPECT_EQ(statuses[45]->text, "Show");
        EXPECT_TRUE(allButton->interactable);
    }
}

TEST_F(AchievementsTest, WithRow46AlreadyClaimedTheFortyFifthClaimLeavesItsButtonAlone) {
    clicker->getAllAchiev = 44;
    // The flag of row 46 is set while the count is still 44, so the claim that brings it to 45
    // meets a row that must not go back to "Show".
    holder->getAchiev[45] = 1;
    clicker->allClicks = 2000;
    Refresh();
    Claim(1);
    EXPECT_EQ(clicker->getAllAchiev, 45);
    EXPECT_FALSE(allButton->interactable);
    EXPECT_EQ(statuses[45]->text, "Achieved");
}

TEST_F(AchievementsTest, TheCountsStopAtTheLargestInt) {
    // Only an edited save gets there; one more would overflow.
    clicker->dpsPerClickMult = INT_MAX;
    clicker->getAllAchiev = INT_MAX;
    clicker->allClicks = 2000;
    Refresh();
    Claim(1);
    EXPECT_EQ(clicker->dpsPerClickMult, INT_MAX);
    EXPECT_EQ(clicker->getAllAchiev, INT_MAX);
    // Only the two counts are capped; the claim itself still goes through and marks its row.
    EXPECT_EQ(holder->getAchiev[0], 1);
    EXPECT_EQ(counter->text, "Achievements claimed: 2147483647 /45");
}

}  // namespace

TEST(AchievementTexts, EveryPhraseTheRowsAndTheLadderReadHasAnEnglishText) {
    const TranslationTable table(RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English");
    std::vector<std::string> keys = {
        "Achieved",     "Locked",          "Show",        "GerAllAchievments", "CatnipBuy",
        "CatnipLocked", "CatnipPurchased", "CatnipTimes", "CatnipUnlock3",     "NoMoreClicksReq"};
    // Conditions without a description key are skipped, as there is no phrase to look up for them.
    for (const AchievementCondition& c : RealAhievBtuuons::kConditions)
        if (c.descriptionKey) keys.push_back(c.descriptionKey);
    // Ten fixed keys and forty from the conditions. Without this count, a condition that lost its
    // key would simply be skipped and the test would still pass.
    EXPECT_EQ(keys.size(), 10u + 40u);
    for (const std::string& key : keys) {
        const auto text = table.Lookup(key);
        // A phrase that exists but is empty fails as well, since its label would show nothing.
        EXPECT_TRUE(text && !text->empty()) << key;
    }
}
