/*
 * Checks the four bonus upgrades a cat can carry: when each button unlocks, what a purchase costs,
 * how it changes the shown output and which popup answers it. A test sets level and thresholds on
 * a cat record and the balance in Clicker::glbScore, calls Open to fill the cat window, then buys
 * through the bonus window and reads back labels, pictures and records. The chosen cat and bonus
 * travel in ShopPanel's static numbers, so Open has to come before Buy or OpenBonus. Later cases
 * cover the popup rings shared out between cat and bonus purchases, and the fourth bonus, which
 * opens a picture instead of raising output.
 */
#include "achievements/BonusPicSpriteChanger.h"
#include "shop/ShopFixture.h"

namespace {
using shoptest::ShopFixture;

struct BonusUpgradeTest : ShopFixture {
    // "buyable" / "locked" / "bought", from the button's picture, and whether it is pressable.
    std::string State(int k) const {
        // k counts from 0 here, while Buy and OpenBonus count bonuses from 1, so State(1)
        // describes the bonus that Buy(2) purchases.
        const std::string& p = bonusImages[k]->picture;
        // The fixture names the pictures "buyable1" to "bought4"; cutting the last digit leaves
        // the state word, so an unlocked bonus 1 reads "buyable+".
        return p.substr(0, p.size() - 1) + (bonusButtons[k]->interactable ? "+" : "-");
    }
    // Calls the purchase directly, so neither button's interactable flag is consulted on the way.
    void Buy(int k) {
        OpenBonus(k);
        shop->BuyBonus();
    }
};

TEST_F(BonusUpgradeTest, BonusesUnlockAtTheirLevels) {
    // Lowers the fixture's 50 and 100 so that both thresholds fall inside the table; bonuses 1 and
    // 2 have no threshold set here.
    cats[1]->thirdBonusNeed = 15;
    cats[1]->fourBonusNeed = 30;
    struct Case {
        int level;
        const char* one;
        const char* two;
        const char* three;
        const char* four;
    } cases[] = {
        {0, "locked-", "locked-", "locked-", "locked-"},
        {9, "locked-", "locked-", "locked-", "locked-"},
        {10, "buyable+", "locked-", "locked-", "locked-"},
        {15, "buyable+", "locked-", "buyable+", "locked-"},  // bonus 3 before bonus 2
        {20, "buyable+", "buyable+", "buyable+", "locked-"},
        {30, "buyable+", "buyable+", "buyable+", "buyable+"},
    };
    for (const auto& c : cases) {
        cats[1]->levelCat = c.level;
        Open(1);
        EXPECT_EQ(State(0), c.one) << c.level;
        EXPECT_EQ(State(1), c.two) << c.level;
        EXPECT_EQ(State(2), c.three) << c.level;
        EXPECT_EQ(State(3), c.four) << c.level;
    }
}

// A level of 0 already meets a threshold of 0, which opens bonuses 3 and 4 on a cat nobody owns,
// while bonuses 1 and 2 stay locked.
TEST_F(BonusUpgradeTest, UnboughtCatHasBonusesThreeAndFourOpenOnlyWhenAuthoredAtLevelZero) {
    cats[1]->thirdBonusNeed = 0;
    cats[1]->fourBonusNeed = 0;
    Open(1);
    EXPECT_EQ(State(0), "locked-");
    EXPECT_EQ(State(1), "locked-");
    EXPECT_EQ(State(2), "buyable+");
    EXPECT_EQ(State(3), "buyable+");
}

TEST_F(BonusUpgradeTest, BoughtBonusesMultiplyTheShownOutputAndStayBought) {
    cats[0]->levelCat = 20;
    cats[0]->thirdBonusNeed = 20;
    // Exactly 100 + 1,000 + 10,000, the prices of the first three bonuses, so the balance must end
    // at 0.
    Clicker::glbScore = 11100.0;
    Open(0);
    EXPECT_EQ(output->text, "PFS:200");
    Buy(1);
    EXPECT_EQ(output->text, "PFS:400");
    EXPECT_EQ(State(0), "bought-");
    EXPECT_FALSE(buyBonus->interactable);
    EXPECT_EQ(bonusFlash->playCount("ShopFlashAnim"), 1);
    Buy(2);
    Buy(3);
    // The factors multiply each other: 10 per level x 20 levels = 200, then x2 x10 x10 = 40,000.
    EXPECT_EQ(output->text, "PFS:40,000");
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_EQ(State(1), "bought-");
    EXPECT_EQ(State(2), "bought-");
    EXPECT_EQ(cats[0]->fourBonus, 0);
}

// Level 15 passes the threshold of 12 but leaves bonus 2 locked. Output is 10 x 15 x 10 = 1,500,
// with the unbought second bonus staying at the neutral factor 1.
TEST_F(BonusUpgradeTest, BonusThreeCanBeBoughtBeforeBonusTwo) {
    cats[0]->levelCat = 15;
    cats[0]->thirdBonusNeed = 12;
    Clicker::glbScore = 10000.0;
    Open(0);
    Buy(3);
    EXPECT_EQ(cats[0]->thirdBonus, 10);
    EXPECT_EQ(cats[0]->secondBonus, 1);
    EXPECT_EQ(output->text, "PFS:1,500");
    EXPECT_EQ(State(1), "locked-");
}

TEST_F(BonusUpgradeTest, TooLittleCurrencyChangesNothingButTheRing) {
    cats[0]->levelCat = 10;
    // One short of the price of 100; a factor still at 1 afterwards means the bonus was not
    // bought.
    Clicker::glbScore = 99.0;
    Open(0);
    Buy(1);
    EXPECT_EQ(cats[0]->firstBonus, 1);
    EXPECT_EQ(Clicker::glbScore, 99.0);
    EXPECT_TRUE(buyBonus->interactable);
    EXPECT_TRUE(notEnough[0]->activeSelf());
    EXPECT_EQ(bonusFlash->playCount("ShopFlashAnim"), 0);
}

TEST_F(BonusUpgradeTest, BonusPurchasesStepTheirOwnRingPosition) {
    cats[0]->levelCat = 10;
    Clicker::glbScore = 1e6;
    Open(0);
    shop->LevelUp();
    shop->LevelUp();  // cat purchases show bought popups 1 and 2
    EXPECT_TRUE(bought[1]->activeSelf());
    Buy(1);  // the bonus ring is still at its first slot: shows popup 1, hides popup 2
    EXPECT_TRUE(bought[0]->activeSelf());
    EXPECT_FALSE(bought[1]->activeSelf());
    EXPECT_FALSE(bought[2]->activeSelf());
    // Still 2 from the two level-ups: the bonus purchase did not advance the cat ring's position.
    EXPECT_EQ(shop->nextShopPrefab, 2);
}

TEST_F(BonusUpgradeTest, APopupStillUpFromTheOtherKindOfPurchaseStartsOverForTheNextPress) {
    // The two ring positions move together here, so each second press shows the popup the
    // first one showed half a second earlier, by then faded and risen.
    struct Case {
        const char* what;
        double balance;
        bool catFirst;
    } cases[] = {
        {"level-up, then upgrade", 1e6, true}, {"upgrade, then level-up", 1e6, false}, {"both too dear", 0.0, true}};
    // The index serves as both cat and expected popup slot. Each round makes one cat press and one
    // bonus press, moving both rings by one, so they meet again at the next slot.
    for (int slot = 0; slot < 3; ++slot) {
        const Case& c = cases[slot];
        cats[slot]->levelCat = 10;
        Clicker::glbScore = c.balance;
        Open(slot);
        auto press = [&](bool cat) {
            if (cat)
                shop->LevelUp();
            else
                Buy(1);
        };
        GameObject& popup = *(c.balance > 0 ? bought : notEnough)[slot];
        press(c.catFirst);
        ASSERT_TRUE(popup.activeSelf()) << c.what;
        const Vec2 start = popup.WorldPosition();
        // Half a second is past the 0.3 second fade but well short of the 121 frames after which a
        // popup hides, so it is invisible yet still active.
        Frames(30);
        ASSERT_TRUE(popup.activeSelf()) << c.what;
        ASSERT_EQ(popup.GetComponent<Label>()->color.a, 0.0f) << c.what;

        press(!c.catFirst);
        EXPECT_TRUE(popup.activeSelf()) << c.what;
        EXPECT_EQ(popup.GetComponent<Label>()->color.a, 0.99f) << c.what;
        // No frame runs after the second press, so colour and position must be restored by the
        // press itself.
        EXPECT_NEAR(popup.WorldPosition().y, start.y, 1e-5) << c.what;
    }
}

TEST_F(BonusUpgradeTest, BonusWindowTextsForTheFifthCat) {
    cats[4]->levelCat = 20;
    Open(4);
    // Bonus 2 is opened before bonus 1, so the later texts must replace the earlier ones rather
    // than merely fill empty labels.
    OpenBonus(2);
    EXPECT_EQ(bonusTitle->text, "Bonus5 L2");
    EXPECT_EQ(bonusDescription->text, "Desc5 x10");
    EXPECT_EQ(bonusPrice->text, "Cost:1,000");
    EXPECT_EQ(bonusImage->picture, "window2");
    OpenBonus(1);
    EXPECT_EQ(bonusTitle->text, "Bonus5 L1");
    EXPECT_EQ(bonusDescription->text, "Desc5 x2");
    // The fourth bonus never shows a cat's own title.
    OpenBonus(4);
    EXPECT_EQ(bonusTitle->text, "Secret");
    EXPECT_EQ(bonusDescription->text, "Open it");
    EXPECT_EQ(bonusPrice->text, "Cost:100,000");
    EXPECT_EQ(bonusImage->picture, "secret_question.svg");
}

TEST_F(BonusUpgradeTest, FourthBonusOpensThePictureWindowAndLeavesTheOutputAlone) {
    cats[5]->levelCat = 100;
    Clicker::glbScore = 100000.0;
    // Cat indices run from 0 to 15, so 16 matches none, and a later 5 can only have been written
    // by the code under test.
    BonusPicSpriteChanger::changeSprite = 16;
    Open(5);
    // The fourth button's press: the bonus window opens while the picture is not bought.
    ShopPanel::numberBonus = 4;
    shop->ClickFourBonusButton();
    EXPECT_TRUE(bonusWindow->activeSelf());
    EXPECT_EQ(bonusPlayer->lastPlayed(), "OpenBonusPan");
    shop->GetBonusValueFromCats();
    const std::string before = output->text;
    shop->BuyBonus();
    EXPECT_EQ(cats[5]->fourBonus, 1);
    EXPECT_EQ(output->text, before);
    // 10 x 100 levels = 1,000, with no factor from the fourth bonus.
    EXPECT_DOUBLE_EQ(cats[5]->dpsCatAfterBonuses, 1000.0);
    // Unlike the other three, this button stays pressable once bought, because it reopens the
    // picture.
    EXPECT_EQ(State(3), "bought+");
    EXPECT_TRUE(pictureWindow->activeSelf());
    EXPECT_EQ(picturePlayer->lastPlayed(), "BonusPicFlashParent");
    EXPECT_EQ(BonusPicSpriteChanger::changeSprite, 5);
    EXPECT_EQ(catPlayer->lastPlayed(), "CloseBonusShop");
    Frames(15);
    EXPECT_FALSE(bonusWindow->activeSelf());

    // Later presses go straight to the picture.
    pictureWindow->SetActive(false);
    BonusPicSpriteChanger::changeSprite = 16;
    shop->ClickFourBonusButton();
    EXPECT_TRUE(pictureWindow->activeSelf());
    EXPECT_FALSE(bonusWindow->activeSelf());
    EXPECT_EQ(BonusPicSpriteChanger::changeSprite, 5);
    // One play came from the purchase, the second from this later press.
    EXPECT_EQ(picturePlayer->playCount("BonusPicFlashParent"), 2);
}

}  // namespace
