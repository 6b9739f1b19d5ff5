#pragma once
#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"

class BonusForAFK;
class DonatShop;
class GameObject;
class PresentMoneyBonus;

// The rewarded placement and the advertising listener, on the economy core's object. An
// offer writes its reward code (ads/RewardCodes.h) into DonatShop::typeOfAds and calls
// ShowRewardedVideo; a finished video of any placement pays the pending code. A skipped,
// failed or unready video leaves the code as it was.
class ADManager : public Component, public AdListener {
public:
    std::string gameId;  // the build's setting
    std::string mySurfacingId = "rewardedVideo";
    bool testMode = false;  // the build's setting
    GameObject* DonatShopObj = nullptr;
    DonatShop* DonatShopScript = nullptr;
    GameObject* bonesAfkObj = nullptr;
    BonusForAFK* bonusForAFKscript = nullptr;
    GameObject* bonesPresentObj = nullptr;
    PresentMoneyBonus* bonusPresentscript = nullptr;

    ADManager();
    ~ADManager() override;

    void Start() override;
    void OnDestroy() override;

    void ShowRewardedVideo();

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string& placementId) override;
    void OnAdFinish(const std::string& placementId, ShowResult result) override;

private:
    AdService* Service() const;
    void PayPendingReward();
    void StopListening();
    AdService* listeningTo_ = nullptr;
};
