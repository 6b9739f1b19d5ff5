#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/NumberFormat.h"

class ADManager;
class AnimationPlayer;
class Clicker;
class DonatShop;
class GameObject;
class Label;

// The offline-bonus window: what the cats earned while the game was away, taken once or
// doubled through a rewarded video. The loading of the saved game writes the amount and
// opens the window.
class BonusForAFK : public Component {
public:
    GameObject* moneyObj = nullptr;  // the currency-gain effect
    GameObject* donatShopObj = nullptr;
    DonatShop* donatShopScript = nullptr;
    ADManager* ADManagerScript = nullptr;  // on mainclicker
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    GameObject* textBonusAfk = nullptr;
    double howMuschIsAFKBonus = 0.0;
    std::optional<std::string> localPF;  // the translation of "PF", absent until there is one
    Label* textBonusAfkText = nullptr;
    NumberFormat nfi;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void OnClickYes();
    void OnClickYesReal();
    void OnClickNo();
    void PotOfPFClose2();

private:
    void LookUp();
    void ShowAmount();
    void Pay(double amount);
    // One choice per opening: set when the window opens, cleared by the first payment, so
    // a press during the closing clip pays nothing more.
    bool choiceOpen_ = false;
    AnimationPlayer* anim_ = nullptr;
};
