// The bonus shop: the pot and its cooldown, the boost, the statistics and their labels.
#include <climits>

#include "rewards/RewardsFixture.h"

using DonatShopTest = RewardsFixture;

// The boosted case must open the same 280,000 as the plain one; a pot counted from the doubled
// income would read 560,000. Opening it also has to bring up the window with its clip and turn the
// offer button off.
TEST_F(DonatShopTest, ThePotHoldsTwoHundredEightySecondsOfTheUndoubledIncome) {
    struct Case {
        const char* name;
        double income;
        bool boosted;
        double pot;
        const char* label;
    };
    // An income of zero is replaced by a pot of 280, as though 1 PF came in per second. That is
    // not a lower limit: an income of 0.25 gives 0.25 * 280 = 70, well under it.
    const Case cases[] = {
        {"NoIncome", 0.0, false, 280.0, "Bag of PF contains 280 PF"},
        {"Thousand", 1000.0, false, 280000.0, "Bag of PF contains 280,000 PF"},
        {"ThousandBoosted", 1000.0, true, 280000.0, "Bag of PF contains 280,000 PF"},
        {"Fraction", 0.25, false, 70.0, "Bag of PF contains 70 PF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so that no boost or cooldown is carried over from the one
        // before.
        Build(LocalAdService::Mode::Ready, c.income, &english);
        if (c.boosted) shop->ClickOnFelineGraceReal();
        shop->ClickOnPotPFReal();
        EXPECT_EQ(shop->moneyFromPotOfPF, c.pot);
        EXPECT_EQ(potAmount->text, c.label);
        EXPECT_TRUE(potWindow->activeSelf());
        EXPECT_EQ(potWindow->GetComponent<AnimationPlayer>()->lastPlayed(), "OpenBonusPFPot");
        EXPECT_FALSE(Interactable(potButton));
    }
}

TEST_F(DonatShopTest, ThePotPaysTheEvenNeighbourOfAHalfAndOnlyOncePerOpening) {
    // Halves go to the even whole number, so 2.5 pays 2 but 3.5 pays 4; other fractions go to the
    // nearest, so 12345.6 pays 12346. Build puts the score at zero, which lets it be compared with
    // the payment directly.
    const std::pair<double, double> cases[] = {{2.5, 2.0}, {3.5, 4.0}, {280.5, 280.0}, {12345.6, 12346.0}};
    for (const auto& [pot, paid] : cases) {
        SCOPED_TRACE(pot);
        Build();
        shop->ClickOnPotPFReal();
        Run(0.25);
        // Set after the click, because opening the pot writes its own amount into this field.
        shop->moneyFromPotOfPF = pot;
        shop->GetPotOfPF();
        EXPECT_EQ(Clicker::glbScore, paid);
        EXPECT_TRUE(money->activeSelf());
        // The window is closing: pressing again pays nothing more.
        shop->GetPotOfPF();
        // This stops halfway through the 0.2 s closing clip; the longer run below passes its end,
        // where the clip's event hides the window.
        Run(0.1);
        shop->GetPotOfPF();
        EXPECT_EQ(Clicker::glbScore, paid);
        Run(0.2);
        EXPECT_FALSE(potWindow->activeSelf());
        shop->GetPotOfPF();
        EXPECT_EQ(Clicker::glbScore, paid);
    }
}

// 420 steps of a second: 06:59 at once, the button back 419 s later with the idle caption.
TEST_F(DonatShopTest, ThePotCooldownLastsFourHundredTwentySteps) {
    shop->ClickOnPotPFReal();
    EXPECT_EQ(Text(potCaption), "06:59");
    EXPECT_FALSE(Interactable(potButton));
    Run(1.0);
    EXPECT_EQ(Text(potCaption), "06:58");
    // After 1 + 58 s the sixtieth step has run and 420 - 60 = 360 s are left. The coarser frame of
    // 0.1 s keeps the long stretches cheap.
    Run(58.0, 0.1);
    EXPECT_EQ(Text(potCaption), "05:60");  // every minute's first step shows 60
    Run(359.0, 0.1);
    EXPECT_EQ(Text(potCaption), "00:01");
    EXPECT_FALSE(Interactable(potButton));
    shop->OnEnableTwo();  // opening the panel while it runs keeps the button off
    EXPECT_FALSE(Interactable(potButton));
    Run(1.0);
    EXPECT_EQ(clicker->cooldownPFPotGeneral, 0);
    EXPECT_EQ(Text(potCaption), "");
    EXPECT_TRUE(Interactable(potButton));
    shop->OnEnableTwo();  // and after it ended, leaves it on
    EXPECT_TRUE(Interactable(potButton));
}

// 7200 steps of a second make two hours. The first is taken inside the click, which is why the
// caption starts at 01:59:59.
TEST_F(DonatShopTest, TheBoostDoublesTheIncomeForSevenThousandTwoHundredSteps) {
    Build(LocalAdService::Mode::Ready, 500.0);
    const double before = Clicker::glbScore;
    shop->ClickOnFelineGraceReal();
    EXPECT_EQ(Text(boostCaption), "01:59:59");
    EXPECT_FALSE(Interactable(boostButton));
    EXPECT_TRUE(boostPanel->activeSelf());
    Run(0.1);
    EXPECT_EQ(Clicker::glbScore - before, 100.0);  // one tick: 500 / 10, twice
    // The panel shows the fields as the step left them, the time that comes next.
    EXPECT_EQ(Text(scene->FindAny("BoostTimeLabel")), "01:59:58");
    Run(0.9);
    EXPECT_EQ(Text(boostCaption), "01:59:58");
    // 01:59:58 is 7198 s, so 7197 more leave exactly one step, and the boost must still be active
    // during it.
    Run(7197.0, 0.1);
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 1);
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 1);
    EXPECT_EQ(Text(boostCaption), "00:00:01");
    Run(1.0);
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 0);
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 0);
    EXPECT_EQ(Text(boostCaption), "");
    EXPECT_TRUE(Interactable(boostButton));
    // The panel gets a few frames to hide after the flag has fallen. The tick measured after that
    // is back to 500 / 10 = 50.
    Run(0.1);
    EXPECT_FALSE(boostPanel->activeSelf());
    const double after = Clicker::glbScore;
    Run(0.1);
    EXPECT_EQ(Clicker::glbScore - after, 50.0);
}

// Integer shares that truncate and are not clamped, worked out without overflow for any
// count a save can hold.
TEST_F(DonatShopTest, TheStatisticsShowTheirPercentages) {
    struct Case {
        int cats, upgrades, achievements;
        const char* catsLabel;
        const char* upgradesLabel;
        const char* achievementsLabel;
    };
    // A full share is 16 cats, 64 upgrades or 45 achievements. One of each gives 6.25, 1.56 and
    // 2.22, cut to 6, 1 and 2. Negative shares are cut toward zero as well, so -100 / 64 shows -1.
    // INT_MAX * 100 does not fit in 32 bits, so the product has to be formed in a wider type.
    const Case cases[] = {
        {0, 0, 0, "Cats - 0%", "Upgrades - 0%", "Unlock achievements - 0%"},
        {1, 1, 1, "Cats - 6%", "Upgrades - 1%", "Unlock achievements - 2%"},
        {16, 64, 45, "Cats - 100%", "Upgrades - 100%", "Unlock achievements - 100%"},
        {17, 65, 46, "Cats - 106%", "Upgrades - 101%", "Unlock achievements - 102%"},
        {INT_MAX, INT_MAX, INT_MAX, "Cats - 13421772793%", "Upgrades - 3355443198%",
         "Unlock achievements - 4772185882%"},
        {-16, -1, INT_MIN, "Cats - -100%", "Upgrades - -1%", "Unlock achievements - -4772185884%"},
    };
    Build(LocalAdService::Mode::Ready, 0.0, &english);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cats);
        shop->unlockAllCatCount = c.cats;
        shop->unlockAllUpgrCount = c.upgrades;
        clicker->getAllAchiev = c.achievements;
        // This refresh writes the labels, so the counts must be in place before it.
        shop->OnEnableTwo();
        EXPECT_EQ(shares[0]->text, c.achievementsLabel);
        EXPECT_EQ(shares[1]->text, c.catsLabel);
        EXPECT_EQ(shares[2]->text, c.upgradesLabel);
    }
}

TEST_F(DonatShopTest, TheTapCountFollowsTapsOnlyWhileTheShopIsShown) {
    Build(LocalAdService::Mode::Ready, 0.0, &english);
    EXPECT_EQ(totalTaps->text, "Total taps - 0 times");
    clicker->ClickOnButton();
    EXPECT_EQ(totalTaps->text, "Total taps - 1 times");
    shop->gameObject().SetActive(false);
    clicker->ClickOnButton();
    EXPECT_EQ(totalTaps->text, "Total taps - 1 times");
    shop->gameObject().SetActive(true);
    // The tap made while the shop was hidden was counted all the same; only the label stood still,
    // and this refresh takes it from 1 to 2.
    shop->OnEnableTwo();
    EXPECT_EQ(totalTaps->text, "Total taps - 2 times");
}

// The refresh at creation: the English texts, and empty captions on the offer buttons.
TEST_F(DonatShopTest, TheLanguageRefreshWritesTheComposedTexts) {
    Build(LocalAdService::Mode::Ready, 0.0, &english);
    EXPECT_EQ(shop->prefix1, "Total taps - ");
    EXPECT_EQ(shop->affix1, " times");
    EXPECT_EQ(shop->bonusPotOfPfText, "Bag of PF contains ");
    EXPECT_EQ(shop->felineGraceButtonText2, "");
    EXPECT_EQ(Text(boostCaption), "");
    EXPECT_EQ(Text(potCaption), "");
    EXPECT_EQ(shares[1]->text, "Cats - 0%");
    EXPECT_EQ(clicker->localMoney, "Purrflux: ");
    EXPECT_EQ(clicker->localDPS, "PF per sec: +");
}
