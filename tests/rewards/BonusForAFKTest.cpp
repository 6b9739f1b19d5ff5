// The offline-bonus window: taken once or doubled, one choice per opening, and a doubling
// asked for and not watched never paid on top of the single bonus.
#include <unistd.h>

#include <filesystem>

#include "localization/Languages.h"
#include "platform/TextFile.h"
#include "rewards/RewardsFixture.h"

using BonusForAFKTest = RewardsFixture;

TEST_F(BonusForAFKTest, TakenOnceOrDoubledToTheEvenNeighbour) {
    struct Case {
        double amount;
        bool doubled;
        double paid;
    };
    const Case cases[] = {
        {12345.5, false, 12346.0}, {12345.5, true, 24691.0}, {2.5, false, 2.0},
        {1.25, true, 2.0},         {7200.0, true, 14400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Build(LocalAdService::Mode::Ready, 0.0, &english);
        WaitUntilReady();
        OpenOfflineBonus(c.amount);
        if (c.doubled) {
            afk->OnClickYes();
            WatchToTheEnd();
        } else {
            afk->OnClickNo();
        }
        EXPECT_EQ(Clicker::glbScore, c.paid);
        EXPECT_EQ(shop->typeOfAds, 0);
        EXPECT_TRUE(money->activeSelf());
        Run(0.3);
        EXPECT_FALSE(afkWindow->activeSelf());
    }
}

TEST_F(BonusForAFKTest, TheAmountLabelCarriesTheCurrencySuffix) {
    Build(LocalAdService::Mode::Ready, 0.0, &english);
    OpenOfflineBonus(7200000.0);
    EXPECT_EQ(afkAmount->text, "7,200,000 PF");
}

// A table without "PF" at first: the number alone, then the suffix in the first frame in
// which there is one, and no change after.
TEST_F(BonusForAFKTest, TheSuffixArrivesWhenTheTableHasIt) {
    const auto dir = std::filesystem::temp_directory_path() / ("purrflux_afk_suffix_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    WriteTextFileAtomically(dir / "English.json", R"({"MoneyLocale":"Purrflux: "})");
    WriteTextFileAtomically(dir / "German.json", R"({"PF":" PF"})");
    WriteTextFileAtomically(dir / "French.json", R"({"PF":" PF!"})");
    TranslationTable table(RuntimeLanguages(), dir.string(), "", "English");
    Build(LocalAdService::Mode::Ready, 0.0, &table);
    OpenOfflineBonus(1234.0);
    EXPECT_EQ(afkAmount->text, "1,234");
    table.SetCurrentLanguage("German");
    Run(2 * kFrame);
    EXPECT_EQ(afkAmount->text, "1,234 PF");
    table.SetCurrentLanguage("French");
    Run(2 * kFrame);
    EXPECT_EQ(afkAmount->text, "1,234 PF");
    scene.reset();
    std::filesystem::remove_all(dir);
}

// The take and double buttons stay pressable while the closing clip plays.
TEST_F(BonusForAFKTest, OneChoicePerOpening) {
    WaitUntilReady();
    OpenOfflineBonus(100.0);
    afk->OnClickNo();
    afk->OnClickNo();
    afk->OnClickYes();
    EXPECT_FALSE(ads->showing());  // no video for a choice already made
    afk->OnClickYesReal();
    EXPECT_EQ(Clicker::glbScore, 100.0);
    Run(0.3);
    // A new opening offers the choice again.
    OpenOfflineBonus(50.0);
    afk->OnClickYes();
    WatchToTheEnd();
    EXPECT_EQ(Clicker::glbScore, 200.0);
    afk->OnClickNo();
    EXPECT_EQ(Clicker::glbScore, 200.0);
}

// Asked for the doubling, skipped it, saw it fail or found none ready, took the single
// bonus: the next video to finish (the interstitial, say) must not pay the doubled amount
// as well.
TEST_F(BonusForAFKTest, TakingTheSingleBonusSettlesAPendingDoubling) {
    for (LocalAdService::Mode mode :
         {LocalAdService::Mode::Skip, LocalAdService::Mode::Fail, LocalAdService::Mode::None}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Build(mode);
        WaitUntilReady();
        OpenOfflineBonus(1000.0);
        afk->OnClickYes();
        WatchToTheEnd();
        EXPECT_EQ(shop->typeOfAds, 3);
        EXPECT_EQ(Clicker::glbScore, 0.0);
        afk->OnClickNo();
        EXPECT_EQ(shop->typeOfAds, 0);
        Run(0.5);
        manager->OnAdFinish("video", ShowResult::Finished);
        EXPECT_EQ(Clicker::glbScore, 1000.0);
    }
}

// Another offer's pending code is not the offline bonus's to clear.
TEST_F(BonusForAFKTest, TheSingleBonusLeavesAnotherOffersCode) {
    WaitUntilReady();
    shop->ClickOnPotPF();
    ads->Skip();
    OpenOfflineBonus(10.0);
    afk->OnClickNo();
    EXPECT_EQ(shop->typeOfAds, 1);
}
