#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/NumberFormat.h"

class GameObject;
class Label;
class Clicker;
class ADManager;
class DonatShop;

// The present window: five minutes of income (600 PF with no income yet), taken once or
// doubled by watching a rewarded video. One choice per opening: a second press while the
// closing clip plays pays nothing.
class PresentMoneyBonus : public Component {
public:
    GameObject* textBonusPresent = nullptr;
    std::optional<std::string> localPF;  // "PF" in the current language, once fetched
    double howMuschIsPresent = 0.0;
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    ADManager* ADManagerScript = nullptr;
    GameObject* donatShopObj = nullptr;
    DonatShop* donatShopScript = nullptr;
    GameObject* moneyObj = nullptr;  // the currency-gain effect
    Label* textBonusPresentText = nullptr;
    NumberFormat nfi;

    static constexpr double kIncomeSeconds = 300.0;
    static constexpr double kPresentWithoutIncome = 600.0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnClickYes();
    void OnClickYesReal();
    void OnClickNo();
    void PresentBonusWinClose();

    // Whether this opening's present has been paid already.
    bool choiceMade() const { return choiceMade_; }

private:
    void ShowAmount();
    void Pay();
    void AskForDoublingVideo();

    bool choiceMade_ = false;
};
