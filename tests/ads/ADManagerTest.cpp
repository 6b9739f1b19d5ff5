// The reward codes: which offer a finished video pays, and what a skipped, failed or unready
// video leaves behind.
#include <functional>
#include <vector>

#include "rewards/RewardsFixture.h"

// No income: the tick leaves the balance alone, so a payment shows in it whole, and the pot
// holds its floor of 280.
constexpr double kAway = 1234.25;  // doubled 2468.5, paid 2468 (the even neighbour)

class ADManagerTest : public RewardsFixture {
protected:
    // One offer: how it asks for its video, and whether it was paid.
    struct Offer {
        const char* name;
        int code;
        std::function<void(ADManagerTest&)> ask;
        std::function<bool(ADManagerTest&)> paid;
    };
    static std::vector<Offer> Offers() {
        return {
            {"pot", 1, [](ADManagerTest& t) { t.shop->ClickOnPotPF(); },
             [](ADManagerTest& t) { return t.potWindow->activeSelf() && t.shop->moneyFromPotOfPF == 280.0; }},
            {"boost", 2, [](ADManagerTest& t) { t.shop->ClickOnFelineGrace(); },
             [](ADManagerTest& t) {
                 return t.clicker->cooldownFelineGraceGeneral > 7000 && t.boostPanel->activeSelf();
             }},
            {"offline bonus", 3,
             [](ADManagerTest& t) {
                 t.OpenOfflineBonus(kAway);
                 t.afk->OnClickYes();
             },
             [](ADManagerTest&) { return Clicker::glbScore == 2468.0; }},
        };
    }
};

TEST_F(ADManagerTest, EachCodeIsPaidByItsOperationOnAFinishedVideoOnly) {
    enum class Outcome { Finished, Skipped, Failed };
    for (const Offer& offer : Offers()) {
        for (Outcome outcome : {Outcome::Finished, Outcome::Skipped, Outcome::Failed}) {
            SCOPED_TRACE(std::string(offer.name) + " " + std::to_string(static_cast<int>(outcome)));
            Build(outcome == Outcome::Failed ? LocalAdService::Mode::Fail : LocalAdService::Mode::Ready);
            WaitUntilReady();
            offer.ask(*this);
            EXPECT_EQ(shop->typeOfAds, offer.code);
            Run(0.5);
            if (outcome == Outcome::Skipped) ads->Skip();
            WatchToTheEnd();
            if (outcome == Outcome::Finished) {
                EXPECT_TRUE(offer.paid(*this));
                EXPECT_EQ(shop->typeOfAds, 0);
                EXPECT_FALSE(notReadyWindow->activeSelf());
            } else {
                EXPECT_FALSE(offer.paid(*this));
                EXPECT_EQ(shop->typeOfAds, offer.code);
                // A failed video says so; a skipped one says nothing.
                EXPECT_EQ(notReadyWindow->activeSelf(), outcome == Outcome::Failed);
            }
        }
    }
}

// The code stays pending after an unready video, and the next finished video of any
// placement pays it, the interstitial too.
TEST_F(ADManagerTest, APendingCodeIsPaidByTheNextFinishedVideoOfAnyPlacement) {
    for (const Offer& offer : Offers()) {
        SCOPED_TRACE(offer.name);
        Build(LocalAdService::Mode::Ready);
        offer.ask(*this);  // nothing is loaded yet
        EXPECT_TRUE(notReadyWindow->activeSelf());
        EXPECT_FALSE(ads->showing());
        EXPECT_EQ(shop->typeOfAds, offer.code);
        WaitUntilReady();
        EXPECT_FALSE(offer.paid(*this));
        interstitial->ShowInterstitialAd();
        WatchToTheEnd();
        EXPECT_TRUE(offer.paid(*this));
        EXPECT_EQ(shop->typeOfAds, 0);
    }
}

TEST_F(ADManagerTest, AnotherOfferOverwritesThePendingCode) {
    Build(LocalAdService::Mode::Ready);
    WaitUntilReady();
    shop->ClickOnPotPF();
    ads->Skip();
    Run(1.2);  // the placement loads again
    shop->ClickOnFelineGrace();
    EXPECT_EQ(shop->typeOfAds, 2);
    WatchToTheEnd();
    EXPECT_GT(clicker->cooldownFelineGraceGeneral, 7000);
    EXPECT_FALSE(potWindow->activeSelf());
    EXPECT_EQ(shop->moneyFromPotOfPF, 0.0);
    EXPECT_EQ(shop->typeOfAds, 0);
}

TEST_F(ADManagerTest, AFinishedVideoWithNoKnownCodePaysNothingAndLeavesTheCode) {
    for (int code : {0, 5, -1}) {
        SCOPED_TRACE(code);
        Build(LocalAdService::Mode::Ready);
        WaitUntilReady();
        shop->typeOfAds = code;
        interstitial->ShowInterstitialAd();
        EXPECT_TRUE(ads->showing());
        WatchToTheEnd();
        EXPECT_EQ(shop->typeOfAds, code);
        EXPECT_FALSE(potWindow->activeSelf());
        EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 0);
        EXPECT_FALSE(notReadyWindow->activeSelf());
    }
}

// A failed interstitial opens the ad-not-ready window as a failed rewarded video does.
TEST_F(ADManagerTest, AFailedInterstitialOpensTheAdNotReadyWindow) {
    Build(LocalAdService::Mode::Fail);
    WaitUntilReady();
    interstitial->ShowInterstitialAd();
    Run(0.1);
    EXPECT_TRUE(notReadyWindow->activeSelf());
    shop->NoAdIsReadyClose();
    Run(0.3);
    EXPECT_FALSE(notReadyWindow->activeSelf());
}

TEST_F(ADManagerTest, TheInterstitialShowsOnlyWhenReady) {
    Build(LocalAdService::Mode::None);
    Run(5.0);
    interstitial->ShowInterstitialAd();
    Run(0.1);
    EXPECT_FALSE(ads->showing());
    EXPECT_FALSE(notReadyWindow->activeSelf());  // an unready interstitial is simply lost
}

// The service outlives the screen: a manager whose object is destroyed hears nothing more.
TEST_F(ADManagerTest, ADestroyedManagerIsNoLongerAListener) {
    Build(LocalAdService::Mode::Ready);
    WaitUntilReady();
    shop->ClickOnPotPF();
    scene->Destroy(manager->gameObject());
    WatchToTheEnd();  // the video ends with nobody to pay it
    EXPECT_FALSE(potWindow->activeSelf());
    EXPECT_EQ(shop->typeOfAds, 1);
}
