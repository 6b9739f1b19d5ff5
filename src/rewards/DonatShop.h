#pragma once
#include <cstdint>
#include <string>

#include "ads/RewardCodes.h"
#include "platform/Component.h"
#include "platform/NumberFormat.h"

class ADManager;
class AnimationPlayer;
class Button;
class Clicker;
class GameObject;
class Label;

// The bonus shop: two offers paid by a rewarded video (the two-hour boost and the pot of
// 280 seconds of income), the player's statistics, the pending reward code, the counts of
// cats and upgrades bought, the pot window and the ad-not-ready window every offer uses.
class DonatShop : public Component {
public:
    GameObject* moneyObj = nullptr;  // the currency-gain effect
    GameObject* ADManagerObj = nullptr;
    ADManager* ADManagerScript = nullptr;
    int typeOfAds = reward_code::kNone;  // the pending reward code (ads/RewardCodes.h)
    GameObject* adIsNotReadyWindw = nullptr;
    GameObject* bonusGetPotPF = nullptr;  // the pot window
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    GameObject* felineGraceButton = nullptr;
    GameObject* felineGraceButtonText = nullptr;
    GameObject* felineGraceBonusPanel = nullptr;
    GameObject* potPFButton = nullptr;
    GameObject* potPFButtonText = nullptr;
    GameObject* unlockAch = nullptr;
    GameObject* unlockCats = nullptr;
    GameObject* unlockUpgr = nullptr;
    GameObject* bonusPotOfPFWindowDescr = nullptr;
    int unlockAllCatCount = 0;   // cats bought for the first time, raised by the cat window
    int unlockAllUpgrCount = 0;  // cat upgrades bought, raised by the cat window
    // The percentages last computed. Wide, so that the counts of an edited save cannot
    // overflow them; they are not clamped.
    std::int64_t unlockAllAch = 0;
    std::int64_t unlockAllCat = 0;
    std::int64_t unlockAllUpgr = 0;
    std::string prefix1;
    std::string prefix2, prefix3, prefix4;
    std::string affix1;                  // empty in languages that put nothing after the number
    std::string felineGraceButtonText2;  // the offer buttons' caption while no countdown runs
    std::string bonusPotOfPfText;
    Label* totalTapText = nullptr;
    double moneyFromPotOfPF = 0.0;
    Label* unlockAchText = nullptr;
    Label* unlockCatsText = nullptr;
    Label* unlockUpgrText = nullptr;
    Label* felineGraceButtonTextText = nullptr;
    Label* potPFButtonTextText = nullptr;
    Button* felineGraceButtonButton = nullptr;
    Button* potPFButtonButton = nullptr;
    AnimationPlayer* adIsNotReadyWindwAnim = nullptr;
    AnimationPlayer* bonusGetPotPFAnim = nullptr;
    Label* bonusPotOfPFWindowDescrText = nullptr;
    NumberFormat nfi;

    static constexpr double kPotSeconds = 280.0;

    void Awake() override;

    void OnEnableTwo();
    void TotalTapsUpdate();
    void ClickOnFelineGrace();
    void ClickOnFelineGraceReal();
    void ClickOnPotPF();
    void ClickOnPotPFReal();
    void GetPotOfPF();
    void NoAdIsReady();
    void NoAdIsReadyClose();
    void ClickOnLangChanger();

private:
    void ShowPercentages();
    // The pot window holds a pot not yet taken: one take per opening, however often the
    // take button is pressed while the window closes.
    bool potWaiting_ = false;
};
