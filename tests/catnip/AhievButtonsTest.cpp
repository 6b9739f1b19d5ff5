/*
 * Checks the six-row ladder of tap bonuses in AhievButtons together with the Clicker that pays for
 * it. SetUp wires a panel by hand; a test then writes the tap counters, the bought and unlocked
 * ints and the balance, and presses a row's handler or taps the clicker. A press ends in a
 * purchase or a refusal, seen in the balance, the tap amount, the captions and the popup that
 * appears. State written directly reaches captions and buttons through OnEnableTwo, while the
 * remaining-taps labels follow on the next frame.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "catnip/AhievButtons.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "shop/NotEnoughMoneyToBuy.h"
#include "support/Clips.h"

namespace {

constexpr double kFrame = 1.0 / 60;
const Color kAuthored{1.0f, 0.6f, 0.2f, 1.0f};  // the colour of a button not yet bought

// The catnip panel by hand: the economy core, six rows with their buttons, captions,
// remaining-taps labels, flashes and popup holders, and the three rings of popups. The
// texts are the game's English ones.
struct LadderTest : ::testing::Test {
    // Declared before `scene`, which is given a pointer to it through Services, so the table
    // outlives the scene.
    TranslationTable table{RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English"};
    std::unique_ptr<Scene> scene;
    Clicker* clicker = nullptr;
    AhievButtons* ladder = nullptr;
    std::array<Button*, 6> buttons{};
    std::array<Image*, 6> images{};
    std::array<Label*, 6> captions{}, taps{};
    std::array<AnimationPlayer*, 6> flashes{};
    std::array<GameObject*, 6> holders{};
    std::array<GameObject*, 7> tapsRing{}, moneyRing{}, boughtRing{};

    void SetUp() override {
        // The balance is static and would otherwise carry over from the test or case before.
        Clicker::glbScore = 0.0;
        Services services;
        services.translations = &table;
        scene = std::make_unique<Scene>(services);
        GameObject& core = scene->Create("Clicker");
        clicker = &core.AddComponent<Clicker>();
        GameObject& panel = scene->Create("CatnipPanel");
        ladder = &panel.AddComponent<AhievButtons>();
        // The two are linked both ways: a purchase sets the clicker's tap amount, and a tap on the
        // clicker lowers the ladder's counters.
        ladder->mainclicker = &core;
        clicker->scriptPFCShopPan = ladder;
        for (int i = 0; i < 6; ++i) {
            // Rows are numbered 2 to 7 and the arrays run from 0 to 5, so row r sits at index r -
            // 2 throughout.
            const std::string n = std::to_string(i + 2);
            GameObject& b = scene->Create("CatnipBuy" + n, &panel);
            buttons[i] = &b.AddComponent<Button>();
            images[i] = &b.AddComponent<Image>();
            images[i]->color = kAuthored;
            captions[i] = &scene->Create("CatnipCaption" + n, &b).AddComponent<Label>();
            taps[i] = &scene->Create("CatnipTaps" + n, &panel).AddComponent<Label>();
            GameObject& flash = scene->Create("CatnipFlash" + n, &panel);
            flashes[i] = &flash.AddComponent<AnimationPlayer>();
            AddClip(*flashes[i], "ShopFlashAnim", 0.5f);
            // The holders differ in height, 100 apart, so the height of a popup tells whose holder
            // it started from.
            holders[i] = &scene->Create("CatnipPopups" + n, &panel,
                                        LayoutRect::At({0.5f, 0.5f}, {0.0f, 100.0f * static_cast<float>(i)}, {10, 10}));
            ladder->button[i] = &b;
            ladder->buttonImage[i] = images[i];
            ladder->buttText[i] = &captions[i]->gameObject();
            ladder->descript2Text[i] = &taps[i]->gameObject();
            ladder->flash[i] = &flash;
            ladder->parentPref[i] = holders[i];
        }
        for (int k = 0; k < 7; ++k) {
            for (auto* ring : {&tapsRing, &moneyRing, &boughtRing}) {
                GameObject& p = scene->Create("Popup", &panel);
                p.AddComponent<Label>();
                p.AddComponent<NotEnoughMoneyToBuy>();
                (*ring)[k] = &p;
            }
        }
        ladder->notEngTapsPre = tapsRing;
        ladder->notEngMonPre = moneyRing;
        ladder->notBoughtPre = boughtRing;
        scene->Load();
        scene->Frame(kFrame);  // the popups hide themselves
        // Paints captions, buttons and tints from the state ints. Tests call it again after
        // changing those ints by hand.
        ladder->OnEnableTwo();
    }

    // The ladder keeps a separate field for each row; this picks one by row number, 2 to 7, and
    // returns a reference so that tests can write it too.
    int& Taps(int row) {
        int* counters[] = {&ladder->needTapsFor2Button, &ladder->needTapsFor3Button, &ladder->needTapsFor4Button,
                           &ladder->needTapsFor5Button, &ladder->needTapsFor6Button, &ladder->needTapsFor7Button};
        return *counters[row - 2];
    }
    int& Bought(int row) {
        int* flags[] = {&ladder->secondBonusBought, &ladder->thirdBonusBought, &ladder->fourBonusBought,
                        &ladder->fiveBonusBought,   &ladder->sixBonusBought,   &ladder->sevenBonusBought};
        return *flags[row - 2];
    }
    // Takes rows 3 to 7 only. Row 2 has no such int, so the index starts at row 3.
    int& Unlocked(int row) {
        int* flags[] = {&ladder->thirdBonusUnlocked, &ladder->fourBonusUnlocked, &ladder->fiveBonusUnlocked,
                        &ladder->sixBonusUnlocked, &ladder->sevenBonusUnlocked};
        return *flags[row - 3];
    }
    // Every row before `row` bought, as a player reaches it.
    void ClimbTo(int row) {
        // ClimbTo(4) marks rows 2 and 3 bought and rows 3 and 4 unlocked. No handler runs, so the
        // balance, the tap amount and the popup ring stay as they were.
        for (int r = 2; r < row; ++r) {
            Bought(r) = 1;
            Unlocked(r + 1) = 1;
        }
        ladder->OnEnableTwo();
    }
    // What the buy button of `row` invokes.
    void Press(int row) {
        switch (row) {
            case 2: ladder->OnClickSecondButton(); break;
            case 3: ladder->OnClickThirdButton(); break;
            case 4: ladder->OnClickFourButton(); break;
            case 5: ladder->OnClickFifthButton(); break;
            case 6: ladder->OnClickSixButton(); break;
            default: ladder->OnClickSevenButton(); break;
        }
    }
    // The popup shown, as "taps 1", "money 2" or "bought 3"; "" when none or several.
    std::string ShownPopup() const {
        std::string shown;
        int count = 0;
        const std::pair<const char*, const std::array<GameObject*, 7>*> rings[] = {
            {"taps", &tapsRing}, {"money", &moneyRing}, {"bought", &boughtRing}};
        for (const auto& [name, ring] : rings)
            for (int k = 0; k < 7; ++k)
                if ((*ring)[k]->activeSelf()) {
                    shown = std::string(name) + " " + std::to_string(k + 1);
                    ++count;
                }
        return count == 1 ? shown : "";
    }
    // Leaves the ladder's ring position alone, so the next press still uses the popup that is due,
    // now the only one showing.
    void HideAllPopups() {
        for (auto* ring : {&tapsRing, &moneyRing, &boughtRing})
            for (GameObject* p : *ring) p->SetActive(false);
    }
};

TEST_F(LadderTest, EachRowNeedsItsTapsThenMoreThanItsPriceAndSetsItsOwnTapAmount) {
    struct Case {
        const char* name;
        int row;
        int tapsLeft;
        double balance;
        bool buys;
        const char* popup;
        double tapAmount;  // the base tap amount afterwards
    };
    // The balance must exceed the price: with 50000 row 2 is refused, with 50001 it is bought and
    // 1 is left. Taps are checked first, so even 1e15 does not help while one tap remains. Refused
    // cases keep the tap amount of 1 set before the press.
    const Case cases[] = {
        {"TapsLeftWhateverTheBalance", 2, 1, 1e15, false, "taps 1", 1},
        {"BalanceEqualToThePrice", 2, 0, 50000, false, "money 1", 1},
        {"OneMoreBuys", 2, 0, 50001, true, "bought 1", 100},
        {"ACounterBelowZeroNeedsNoTaps", 2, -4, 50001, true, "bought 1", 100},
        {"Row3", 3, 0, 5e6 + 1, true, "bought 1", 4000},
        {"Row3TapsLeft", 3, 12500, 5e6 + 1, false, "taps 1", 1},
        {"Row4", 4, 0, 5e9 + 1, true, "bought 1", 2.5e6},
        {"Row5EqualPrice", 5, 0, 5e11, false, "money 1", 1},
        {"Row5", 5, 0, 5e11 * 2, true, "bought 1", 8e7},
        {"Row6", 6, -1, 5e12 * 2, true, "bought 1", 4e8},
        {"Row7", 7, 0, 5e13 * 2, true, "bought 1", 2e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a new scene for each case; otherwise purchases would pile up and the popup number
        // would not start at 1 again.
        SetUp();
        ClimbTo(c.row);
        clicker->dpsPerClickMain = 1;
        Taps(c.row) = c.tapsLeft;
        Clicker::glbScore = c.balance;
        const int i = c.row - 2;
        Press(c.row);

        EXPECT_EQ(ShownPopup(), c.popup);
        EXPECT_EQ(Bought(c.row), c.buys ? 1 : 0);
        EXPECT_EQ(clicker->dpsPerClickMain, c.tapAmount);
        EXPECT_EQ(Clicker::glbScore, c.buys ? c.balance - AhievButtons::kPrices[i] : c.balance);
        EXPECT_EQ(buttons[i]->interactable, !c.buys);
        EXPECT_EQ(captions[i]->text, c.buys ? "Purchased" : "Buy");
        EXPECT_EQ(images[i]->color, c.buys ? AhievButtons::kPurchasedTint : kAuthored);
        EXPECT_EQ(flashes[i]->playCount("ShopFlashAnim"), c.buys ? 1 : 0);
        if (c.row < 7) {
            // The next row opens at once, or stays locked however often the panel reopens.
            EXPECT_EQ(Unlocked(c.row + 1), c.buys ? 1 : 0);
            // Reopening the panel repaints it from the ints, so this shows that the press stored
            // its result and did not merely change the widgets.
            ladder->OnEnableTwo();
            EXPECT_EQ(captions[i + 1]->text, c.buys ? "Buy" : "Locked");
            EXPECT_EQ(buttons[i + 1]->interactable, c.buys);
            EXPECT_EQ(captions[i]->text, c.buys ? "Purchased" : "Buy");
        }
    }
}

TEST_F(LadderTest, BuyingRowThreeReplacesTheTapAmountAndATapThenPaysIt) {
    ClimbTo(3);
    clicker->dpsPerClickMain = 100;
    Taps(3) = 0;
    Clicker::glbScore = 6e6;
    Press(3);
    EXPECT_EQ(clicker->dpsPerClickMain, 4000);  // not 100 x 4000
    // Read after the purchase, so that the difference is the tap alone and not the price.
    const double before = Clicker::glbScore;
    clicker->ClickOnButton();
    EXPECT_EQ(Clicker::glbScore, before + 4000);
}

TEST_F(LadderTest, AfterTheLastRowEveryButtonShowsPurchased) {
    // Rows 2 to 6 are only marked as bought; row 7 goes through a real purchase, the one press
    // with no following row to unlock.
    ClimbTo(7);
    Taps(7) = 0;
    Clicker::glbScore = 1e14;
    Press(7);
    ladder->OnEnableTwo();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(captions[i]->text, "Purchased") << i + 2;
        EXPECT_FALSE(buttons[i]->interactable) << i + 2;
        EXPECT_EQ(images[i]->color, AhievButtons::kPurchasedTint) << i + 2;
    }
}

TEST_F(LadderTest, TheStateIntsDecideCaptionsButtonsAndTints) {
    struct Case {
        int bought, unlocked;
        const char* caption;
        bool interactable;
        bool tinted;
    };
    // Only the value 1 unlocks a row: 7 counts as locked. Locked also wins over bought, in the
    // caption and in the tint.
    const Case cases[] = {
        {0, 1, "Buy", true, false},     {0, 0, "Locked", false, false}, {1, 1, "Purchased", false, true},
        {1, 0, "Locked", false, false},  // a bought row that was never unlocked: an edited save
        {0, 7, "Locked", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + "/" + std::to_string(c.unlocked));
        // The case before may have left the bought tint: {1, 1} is followed by {1, 0}, which must
        // end in the authored colour.
        images[1]->color = kAuthored;
        Bought(3) = c.bought;
        Unlocked(3) = c.unlocked;
        ladder->OnEnableTwo();
        EXPECT_EQ(captions[1]->text, c.caption);
        EXPECT_EQ(buttons[1]->interactable, c.interactable);
        EXPECT_EQ(images[1]->color, c.tinted ? AhievButtons::kPurchasedTint : kAuthored);
    }
    // Row 2 is always unlocked.
    Bought(2) = 0;
    ladder->OnEnableTwo();
    EXPECT_EQ(captions[0]->text, "Buy");
    EXPECT_TRUE(buttons[0]->interactable);
    Bought(2) = 1;
    ladder->OnEnableTwo();
    EXPECT_EQ(captions[0]->text, "Purchased");
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_EQ(images[0]->color, AhievButtons::kPurchasedTint);
}

TEST_F(LadderTest, EveryTapCountsAllSixCountersDownToZero) {
    // Counters above zero drop by one; 0 and -2 stay as they are. No frame may run before the
    // check, because the label update would raise row 5's -2 to 0.
    const std::array<int, 6> before{3, 1, 0, -2, 10, 20000};
    for (int row = 2; row <= 7; ++row) Taps(row) = before[row - 2];
    clicker->ClickOnButton();
    const std::array<int, 6> after{Taps(2), Taps(3), Taps(4), Taps(5), Taps(6), Taps(7)};
    EXPECT_EQ(after, (std::array<int, 6>{2, 0, 0, -2, 9, 19999}));
}

TEST_F(LadderTest, TheRemainingTapsLabelsFollowTheCountersEveryFrame) {
    Taps(3) = 12500;
    Taps(4) = 1;
    Taps(5) = 0;
    Taps(6) = -3;  // an edited save
    Taps(7) = 2000000;
    Taps(2) = -3;  // row 2 has no label and keeps its counter
    // This frame writes the labels and also mends the counters: row 6 goes from -3 to 0. Row 2 is
    // left out of both, so its label stays empty and its -3 remains.
    scene->Frame(kFrame);
    EXPECT_EQ(taps[1]->text, "Unlocks in 12,500 taps");
    EXPECT_EQ(taps[2]->text, "Unlocks in 1 taps");
    EXPECT_EQ(taps[3]->text, "No more taps needed");
    EXPECT_EQ(taps[4]->text, "No more taps needed");
    EXPECT_EQ(Taps(6), 0);
    EXPECT_EQ(taps[5]->text, "Unlocks in 2,000,000 taps");
    EXPECT_EQ(taps[0]->text, "");
    EXPECT_EQ(Taps(2), -3);

    // The tap takes row 4 from 1 to 0, but its label changes only with the frame that follows.
    clicker->ClickOnButton();
    scene->Frame(kFrame);
    EXPECT_EQ(taps[2]->text, "No more taps needed");
}

TEST_F(LadderTest, TheThreeRingsShareOnePositionAndAPopupStillUpStartsOver) {
    // A taps failure, then a money failure: taps popup 1, then money popup 2.
    Taps(2) = 5;
    Press(2);
    EXPECT_EQ(ShownPopup(), "taps 1");
    EXPECT_EQ(tapsRing[0]->parent(), holders[0]);
    Taps(2) = 0;
    // The balance is still 0, so with no taps left the press fails on money. The shared position
    // is now 1, hence the second money popup. Taps popup 1 is still up too, so ShownPopup would
    // return "" and the popup is checked directly.
    Press(2);
    EXPECT_TRUE(moneyRing[1]->activeSelf());
    EXPECT_EQ(ladder->nextNotEngClicks, 2);

    // Five more money failures go round the ring; the eighth attempt uses popup 1 again.
    for (int k = 0; k < 5; ++k) Press(2);
    // Two attempts and five more make seven, the size of a ring, so the position wraps from 7 to
    // 0.
    EXPECT_EQ(ladder->nextNotEngClicks, 0);
    // Popups of the earlier attempts are still up, and ShownPopup names one only when it is alone.
    HideAllPopups();
    Press(2);
    EXPECT_EQ(ShownPopup(), "money 1");

    // Taps popup 1 floats up from row 3's holder; seven attempts later, still floating, it
    // is due again, and it starts again from row 2's holder.
    SetUp();
    ClimbTo(3);
    Taps(3) = 5;
    Press(3);
    ASSERT_TRUE(tapsRing[0]->activeSelf());
    // A third of a second: long enough for the popup to rise, short enough that it is still
    // showing.
    for (int f = 0; f < 20; ++f) scene->Frame(kFrame);
    EXPECT_GT(tapsRing[0]->WorldPosition().y, holders[1]->WorldPosition().y);
    // Press calls the handler directly, so row 2 still answers although ClimbTo marked it bought.
    // With a balance of 0, the six presses are money failures that use positions 1 to 6 and bring
    // the ring back to 0, where taps popup 1 is due again.
    Taps(2) = 0;
    for (int k = 0; k < 6; ++k) Press(2);
    ASSERT_TRUE(tapsRing[0]->activeSelf());
    Taps(2) = 5;
    Press(2);
    EXPECT_EQ(tapsRing[0]->parent(), holders[0]);
    // Exact equality holds because no frame has run since the press. A popup that kept its old
    // height would be above row 3's holder, 100 higher than this one.
    EXPECT_EQ(tapsRing[0]->WorldPosition().y, holders[0]->WorldPosition().y);
}

TEST_F(LadderTest, AFlashWithoutItsClipStillLetsTheRowBeBought) {
    GameObject& bare = scene->Create("BareFlash");
    bare.AddComponent<AnimationPlayer>();
    // The player exists but has no ShopFlashAnim clip, so the flash cannot play. The purchase must
    // go through all the same, with the flag set and the tap amount raised.
    ladder->flash[0] = &bare;
    Taps(2) = 0;
    Clicker::glbScore = 60000;
    EXPECT_NO_THROW(Press(2));
    EXPECT_EQ(Bought(2), 1);
    EXPECT_EQ(clicker->dpsPerClickMain, 100);
}

}  // namespace
