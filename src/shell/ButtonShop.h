#pragma once
#include <array>

#include "platform/Component.h"

class ADItestinal;
class AhievButtons;
class AnimationPlayer;
class Button;
class Canvas;
class DonatShop;
class GameObject;
class RealAhievBtuuons;
class ShopButtons;
class ShopPanelButtonsActive;

// The main menu: four buttons that open and close the four panels one at a time. The menu
// bar's instance (named "ButtonShop") holds every reference and alone takes the back key;
// each panel carries an instance too, whose "Close" clip ends in SetActiveMenuFalse.
class ButtonShop : public Component {
    friend struct ButtonShopProbe;  // tests read the press counter

private:
    int clickBeforeADS = 0;

public:
    GameObject* ADItestinalObj = nullptr;
    ADItestinal* ADItestinalScript = nullptr;
    GameObject* objButtShop = nullptr;
    GameObject* objButtAchiv = nullptr;
    GameObject* objButtPFCShop = nullptr;
    GameObject* objButtDonat = nullptr;
    GameObject* objPanShop = nullptr;
    GameObject* objPanAchiv = nullptr;
    GameObject* objPanPFCShop = nullptr;
    GameObject* objPanDonat = nullptr;
    GameObject* objPanDonatPot = nullptr;
    GameObject* objPanShopWindow = nullptr;
    GameObject* objBonusPanelShop = nullptr;
    GameObject* objPictureWindow = nullptr;   // takes the back key while it is shown
    GameObject* objSettingsWindow = nullptr;  // the same
    AnimationPlayer* anim = nullptr;
    // Looked up when the component starts.
    AnimationPlayer* objPanShopAnimator = nullptr;
    AnimationPlayer* objPanAchivAnimator = nullptr;
    AnimationPlayer* objPanPFCShopAnimator = nullptr;
    AnimationPlayer* objPanDonatAnimator = nullptr;
    Button* objButtShopButton = nullptr;
    Button* objButtAchivButton = nullptr;
    Button* objButtPFCShopButton = nullptr;
    Button* objButtDonatButton = nullptr;
    AnimationPlayer* objPanShopWindowAnim = nullptr;
    AnimationPlayer* objBonusPanelShopAnim = nullptr;
    Canvas* myCanvas = nullptr;
    Canvas* objPanShopCanvas = nullptr;
    Canvas* objPanAchivCanvas = nullptr;
    Canvas* objPanPFCShopCanvas = nullptr;
    Canvas* objPanDonatCanvas = nullptr;
    ShopPanelButtonsActive* objPanShopScript = nullptr;
    // ButtonsScript1 ... ButtonsScript16, in roster order.
    std::array<ShopButtons*, 16> ButtonsScript{};
    RealAhievBtuuons* RealAhievBtuuons46 = nullptr;
    // AchievButtonsScript1 ... AchievButtonsScript45.
    std::array<RealAhievBtuuons*, 45> AchievButtonsScript{};
    AhievButtons* PFCShopScript1 = nullptr;
    DonatShop* DonatShopScript1 = nullptr;

    static constexpr double kButtonLockSeconds = 0.6;
    static constexpr int kPressesPerInterstitial = 20;

    void Start() override;
    void Update() override;

    void OnClickButtonShop();
    void OnClickButtonAhiev();
    void OnClickButtonPFCShop();
    void OnClickButtonDonat();
    void CloseShopPanButt();
    void CloseAchievPanButt();
    void ClosePFCPanButt();
    void CloseDonatPanButt();
    void SetActiveMenuFalse();
    void CloseAllWindowsExcept(int i);
    void AllButtonsInActive();

private:
    void AllButtonsIsActive();
    void CloseCatBuy();
    void CloseCatBuyBonus();
    void MenuPress(int panel);
    void RefreshPanel(int panel);
    AnimationPlayer* PanelAnimator(int panel) const;
    Canvas* PanelCanvas(int panel) const;
    GameObject* Panel(int panel) const;
    void SetAllButtons(bool interactable);
};
