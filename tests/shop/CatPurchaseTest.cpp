/*
 * Covers buying and levelling a cat from the cat window, then the popups that report the result.
 * The purchase tests set a cat's price and level and the shared balance, choose the cat with Open,
 * call LevelUp and compare the record, the balance, the next row's button and the flash. Successes
 * and failures share one ring position, shop->nextShopPrefab, which picks the slot in either set
 * of seven popups. The last group activates single popups and steps the scene frame by frame to
 * pin down how long they stay, rise and fade.
 */
#include <cmath>
#include <limits>

#include "shop/ShopFixture.h"

namespace {
using shoptest::ShopFixture;

struct CatPurchaseTest : ShopFixture {
    int ActiveCount(const std::array<GameObject*, 7>& popups) const {
        int n = 0;
        for (auto* p : popups) n += p->activeSelf() ? 1 : 0;
        return n;
    }
};

// Ties go to the even neighbour: 12.5 costs 12 and 13.5 costs 14. Rounding ties upward would ask
// 13 for the first and refuse the balance of 12.
TEST_F(CatPurchaseTest, PriceIsRoundedToAWholeAmountHalfToEvenBeforeItIsCompared) {
    struct Case {
        double price, balance;
        bool buys;
        double balanceAfter;
    } cases[] = {
        {20.0, 20.0, true, 0.0},   {20.0, 19.0, false, 19.0}, {12.5, 12.0, true, 0.0},
        {12.5, 11.9, false, 11.9}, {13.5, 14.0, true, 0.0},   {13.5, 13.9, false, 13.9},
    };
    for (const auto& c : cases) {
        // The same cat serves every case, and a purchase raises both level and price, so both are
        // set afresh.
        cats[2]->levelCat = 0;
        cats[2]->costCat = c.price;
        Clicker::glbScore = c.balance;
        Open(2);
        shop->LevelUp();
        EXPECT_EQ(cats[2]->levelCat, c.buys ? 1 : 0) << c.price << " with " << c.balance;
        EXPECT_DOUBLE_EQ(Clicker::glbScore, c.balanceAfter) << c.price << " with " << c.balance;
        // The stored price keeps its fraction and is multiplied unchanged.
        EXPECT_DOUBLE_EQ(cats[2]->costCat, c.buys ? c.price * 2.0 : c.price);
    }
}

TEST_F(CatPurchaseTest, FirstPurchaseUnlocksTheNextRowAndFlashesOnceOnly) {
    Clicker::glbScore = 1000.0;
    Open(0);
    shop->LevelUp();
    EXPECT_EQ(cats[0]->levelCat, 1);
    EXPECT_EQ(flash->playCount("ShopFlashAnim"), 1);
    EXPECT_TRUE(rows[1]->interactable);
    EXPECT_FALSE(rows[2]->interactable);

    shop->LevelUp();
    EXPECT_EQ(cats[0]->levelCat, 2);
    EXPECT_EQ(flash->playCount("ShopFlashAnim"), 1);
    // Row 2 waits for cat 1, so levelling cat 0 again must not open it.
    EXPECT_FALSE(rows[2]->interactable);
    EXPECT_DOUBLE_EQ(Clicker::glbScore, 1000.0 - 20.0 - 40.0);
}

TEST_F(CatPurchaseTest, TheSixteenthCatUnlocksNoRow) {
    Clicker::glbScore = 1000.0;
    Open(15);
    shop->LevelUp();
    EXPECT_EQ(cats[15]->levelCat, 1);
    EXPECT_EQ(flash->playCount("ShopFlashAnim"), 1);
    // Starts at row 1 because row 0 has no cat before it to unlock it.
    for (int i = 1; i < 16; ++i) EXPECT_FALSE(rows[i]->interactable) << i;
}

TEST_F(CatPurchaseTest, PriceStopsAtTheCeilingAndStaysThere) {
    cats[4]->levelCat = 7;
    cats[4]->costCat = 6e18;
    Clicker::glbScore = 1e19;
    Open(4);
    shop->LevelUp();  // 6e18 x 2 passes the ceiling
    EXPECT_EQ(cats[4]->costCat, 1e19);
    // Refilled because the first purchase took 6e18. The second is charged the full ceiling of
    // 1e19, which leaves 0.
    Clicker::glbScore = 1e19;
    shop->LevelUp();
    EXPECT_EQ(cats[4]->levelCat, 9);
    EXPECT_EQ(cats[4]->costCat, 1e19);
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_EQ(price->text, "Cost:10,000,000,000,000,000,000");
}

// One more level would overflow a signed int, which is undefined behaviour, so the purchase has to
// stop before the level, balance or price is touched.
TEST_F(CatPurchaseTest, ACatAtTheHighestStorableLevelIsNeitherLevelledNorCharged) {
    cats[4]->levelCat = std::numeric_limits<int>::max();
    cats[4]->costCat = 1e19;
    Clicker::glbScore = 1e19;
    Open(4);
    shop->LevelUp();
    EXPECT_EQ(cats[4]->levelCat, std::numeric_limits<int>::max());
    EXPECT_EQ(Clicker::glbScore, 1e19);
    EXPECT_EQ(cats[4]->costCat, 1e19);
    // The output, 10 x 2,147,483,647, lies beyond int's range; a positive result shows it did not
    // wrap.
    EXPECT_GT(cats[4]->dpsCatAfterBonuses, 0.0);
}

TEST_F(CatPurchaseTest, WindowShowsAnUnboughtCatAsQuestionMarksWithItsLevelAndPrice) {
    Open(3);
    EXPECT_EQ(name->text, "???");
    EXPECT_EQ(output->text, "PFS:???");
    EXPECT_EQ(level->text, "Lv:0");
    EXPECT_EQ(price->text, "Cost:20");
    EXPECT_EQ(picture->picture, "question.svg");

    cats[3]->levelCat = 123;
    cats[3]->firstBonus = 2;
    cats[3]->costCat = 1234.5;
    // The window is filled only when the cat is chosen again, so edits to the record need another
    // Open. Output is 10 x 123 x 2 = 2,460.
    Open(3);
    EXPECT_EQ(name->text, "Cat3");
    EXPECT_EQ(level->text, "Lv:123");
    EXPECT_EQ(output->text, "PFS:2,460");
    EXPECT_DOUBLE_EQ(cats[3]->dpsCatAfterBonuses, 2460.0);
    // The label takes the half upward, 1234.5 to 1,235, unlike the half-to-even amount used when
    // buying.
    EXPECT_EQ(price->text, "Cost:1,235");
    EXPECT_EQ(picture->picture, "cat_window.svg");
}

TEST_F(CatPurchaseTest, EighthAttemptInARowUsesTheFirstSlotAgain) {
    Open(0);
    // Seven failures use indices 0 to 6. Each one shows its own slot and hides the following one,
    // and after index 6 the position wraps to 0.
    for (int attempt = 1; attempt <= 7; ++attempt) shop->LevelUp();  // all fail at 0 balance
    // From position 6 the ring shows slot 7 and hides slot 1.
    EXPECT_TRUE(notEnough[6]->activeSelf());
    EXPECT_FALSE(notEnough[0]->activeSelf());
    EXPECT_EQ(shop->nextShopPrefab, 0);
    shop->LevelUp();
    EXPECT_TRUE(notEnough[0]->activeSelf());
    EXPECT_FALSE(notEnough[1]->activeSelf());
    EXPECT_EQ(ActiveCount(bought), 0);
}

TEST_F(CatPurchaseTest, AfterAFailureASuccessShowsTheNextBoughtPopupAndLeavesTheOtherRunning) {
    Open(0);
    shop->LevelUp();  // fails at position 0
    EXPECT_TRUE(notEnough[0]->activeSelf());
    EXPECT_EQ(cats[0]->levelCat, 0);
    Clicker::glbScore = 20.0;
    // The failure moved the shared position to 1, so the first success uses bought[1] and skips
    // bought[0]. It hides only the next slot of its own set, which leaves notEnough[0] showing.
    shop->LevelUp();  // succeeds at position 1
    EXPECT_TRUE(bought[1]->activeSelf());
    EXPECT_FALSE(bought[2]->activeSelf());
    EXPECT_TRUE(notEnough[0]->activeSelf());
    EXPECT_EQ(ActiveCount(bought), 1);
    EXPECT_EQ(shop->nextShopPrefab, 2);
}

// Adds nothing to the fixture; it gives the popup tests a suite name of their own.
struct PopupTest : CatPurchaseTest {};

TEST_F(PopupTest, PopupHidesAfter121FramesAtAnyFrameRateAndFadesIn03Seconds) {
    // Lifetime is counted in frames but the rise follows time: 120 frames climb 2.6 units at 60
    // frames a second and 5.2 at 30.
    for (double dt : {1.0 / 60, 1.0 / 30, 1.0 / 144}) {
        GameObject& popup = *bought[3];
        auto& behaviour = *popup.GetComponent<NotEnoughMoneyToBuy>();
        popup.rect.localPosition = {50.0f, -30.0f};  // wherever the last showing left it
        popup.SetActive(true);
        const Vec2 start = popup.WorldPosition();
        EXPECT_NEAR(start.x, popup.parent()->WorldPosition().x, 1e-5);
        EXPECT_NEAR(start.y, popup.parent()->WorldPosition().y, 1e-5);
        Frames(120, dt);
        EXPECT_TRUE(popup.activeSelf()) << dt;
        EXPECT_NEAR(popup.WorldPosition().y - start.y, 1.3 * dt * 120, 1e-3) << dt;
        EXPECT_NEAR(popup.WorldPosition().x, start.x, 1e-5);
        EXPECT_FLOAT_EQ(popup.GetComponent<Label>()->color.a, 0.0f) << dt;
        Frames(1, dt);
        EXPECT_FALSE(popup.activeSelf()) << dt;
        // The counter is back at its full value once the popup hides, ready for the next showing,
        // including the next round of this loop.
        EXPECT_EQ(behaviour.timeLeft, 60.0f);
    }
}

TEST_F(PopupTest, LabelStartsDarkAndNearlyOpaqueThenFades) {
    GameObject& popup = *notEnough[0];
    popup.SetActive(true);
    Label& label = *popup.GetComponent<Label>();
    EXPECT_EQ(label.color, (Color{0.1320755f, 0.113884f, 0.113884f, 0.99f}));
    Frames(9);  // 0.15 s: t has reached 0.5 after 9 steps of 1/18
    EXPECT_GT(label.color.a, 0.0f);
    EXPECT_LT(label.color.a, 0.99f);
}

TEST_F(PopupTest, APopupHiddenEarlyKeepsItsRemainingCount) {
    GameObject& popup = *bought[0];
    popup.SetActive(true);
    Frames(10);
    popup.SetActive(false);  // as the ring does
    popup.SetActive(true);
    // 10 + 110 makes 120 frames shown in total, so one more hides it. A count restarted by the
    // second activation would keep it up for ten frames longer.
    Frames(110);
    EXPECT_TRUE(popup.activeSelf());
    Frames(1);
    EXPECT_FALSE(popup.activeSelf());
}

}  // namespace
