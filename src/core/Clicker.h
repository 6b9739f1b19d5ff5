#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/NumberFormat.h"
#include "platform/Routine.h"

class GameObject;
class Label;
class Button;
class Cat1;
class DonatShop;
class AhievButtons;

// The economy core: the balance, the tap, the income tick, the labels and the countdowns.
class Clicker : public Component {
public:
    GameObject* donatShopPanel = nullptr;
    DonatShop* donatShopPanelScript = nullptr;
    std::array<GameObject*, 16> allCats{};
    Cat1* controlCat = nullptr;
    double firstCatFullDps = 0.0;
    double finalRealAllCatsDps = 0.0;
    static double glbScore;
    Label* moneyTab = nullptr;
    Label* dpsTab = nullptr;
    double dpsPerClick = 0.0;
    double dpsPerClickMain = 0.0;
    int dpsPerClickMult = 0;
    double dpsPerClickTemp = 0.0;
    double dpsPerClickTemp2 = 0.0;
    NumberFormat nfi;
    // The tap-amount ring: dpsPerClickPref, dpsPerClickPref2 ... dpsPerClickPref15.
    std::array<GameObject*, 15> dpsPerClickPref{};
    GameObject* dpsPerClickParent = nullptr;
    int allClicks = 0;
    int getAllAchiev = 0;
    GameObject* PFCShopPan = nullptr;
    AhievButtons* scriptPFCShopPan = nullptr;
    int cooldownFelineGraceGeneral = 0, cooldownFelineGraceSec = 0, cooldownFelineGraceMin = 0,
        cooldownFelineGraceHour = 0;
    int cooldownPFPotGeneral = 0, cooldownPFPotSec = 0, cooldownPFPotMin = 0;
    int bonusFelineGraceIsActive = 0;
    double tempoFinalRealAllCatsDps = 0.0;
    std::string localMoney, localDPS;
    std::string localMoneyMeta, localDPSMeta;
    GameObject* felineGraceBonusPanel = nullptr;
    int musicIsOff = 0;
    int nextPerClickSpawn = 0;
    int langChangeWas = 0;
    Label* felineGraceText = nullptr;
    Button* felineGraceButton = nullptr;
    Label* pfPotText = nullptr;
    Button* pfPotButton = nullptr;
    // dpsPerClickPrefText ... dpsPerClickPrefText15, looked up at start.
    std::array<Label*, 15> dpsPerClickPrefText{};
    double procentageDps = 0.0;

    void OnClickMusicOff();
    void LangChanger();
    void SystemLangDetector();
    void Start() override;
    void Update() override;
    void ClickOnButton();
    void RealDpsCalc();
    void FelineGraceTimer();
    void PFPotTimer();

private:
    Routine DpsPerSec();
    Routine FelineGraceTimerCour();
    Routine PFPotTimerCour();
    double ShownIncome() const;
    // Writes a prefix and an amount on a label, composed in a kept buffer so that the
    // income tick allocates nothing once the texts have reached their length.
    void ShowAmount(Label* label, std::string& buffer, const std::string& prefix, double amount);

    std::string balanceText_, incomeText_;
    // The Cat1 of each of allCats, looked up once (the income step runs ten times a second),
    // and the objects they were found on.
    void LookUpCats();
    std::array<GameObject*, 16> catObjects_{};
    std::array<Cat1*, 16> catRecords_{};
    bool missingCats_ = false;

    // Which countdown routine is the current one; an older one stops at its next step.
    int graceRun_ = 0;
    int potRun_ = 0;
};
