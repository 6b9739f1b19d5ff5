#include "ads/ADManager.h"

#include "ads/AdSettings.h"
#include "ads/RewardCodes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "rewards/BonusForAFK.h"
#include "rewards/DonatShop.h"
#include "rewards/PresentMoneyBonus.h"

ADManager::ADManager() : gameId(AdGameId()), testMode(AdTestMode()) {}

// The service outlives the screen; it must not call a listener that is gone.
ADManager::~ADManager() { StopListening(); }

AdService* ADManager::Service() const { return scene().services().ads; }

void ADManager::Start() {
    DonatShopScript = ComponentOf<DonatShop>(DonatShopObj);
    bonusForAFKscript = ComponentOf<BonusForAFK>(bonesAfkObj);
    bonusPresentscript = ComponentOf<PresentMoneyBonus>(bonesPresentObj);
    if (AdService* ads = Service()) {
        ads->AddListener(this);
        listeningTo_ = ads;
        ads->Initialize(gameId, testMode);
    }
}

void ADManager::OnDestroy() { StopListening(); }

void ADManager::StopListening() {
    if (listeningTo_) listeningTo_->RemoveListener(this);
    listeningTo_ = nullptr;
}

void ADManager::ShowRewardedVideo() {
    AdService* ads = Service();
    if (ads && ads->IsReady(mySurfacingId)) {
        ads->Show(mySurfacingId);
        return;
    }
    // The reward code stays as the offer set it.
    if (DonatShopScript) DonatShopScript->NoAdIsReady();
}

void ADManager::OnAdReady(const std::string&) {}
void ADManager::OnAdError(const std::string&) {}
void ADManager::OnAdStart(const std::string&) {}

// The placement is not examined: a result of the interstitial is handled the same way.
void ADManager::OnAdFinish(const std::string&, ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            if (DonatShopScript) DonatShopScript->NoAdIsReady();
            break;
        case ShowResult::Skipped: break;
        case ShowResult::Finished: PayPendingReward(); break;
    }
}

void ADManager::PayPendingReward() {
    if (!DonatShopScript) return;
    switch (DonatShopScript->typeOfAds) {
        case reward_code::kPot: DonatShopScript->ClickOnPotPFReal(); break;
        case reward_code::kFelineGrace: DonatShopScript->ClickOnFelineGraceReal(); break;
        case reward_code::kOfflineBonus:
            if (bonusForAFKscript) bonusForAFKscript->OnClickYesReal();
            break;
        case reward_code::kPresent:
            if (bonusPresentscript) bonusPresentscript->OnClickYesReal();
            break;
        default: return;  // nothing pending, or a code no offer writes: left as it is
    }
    DonatShopScript->typeOfAds = reward_code::kNone;
}
