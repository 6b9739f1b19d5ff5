/*
 * Opens and closes four menu panels, numbered 1 to 4, so that a press toggles its own panel and
 * closes the others. A panel counts as open while its canvas has drawingEnabled set: MenuPress
 * turns the flag on before the "Open" clip, and SetActiveMenuFalse turns it off for the canvas on
 * its own object, called by the panel's "Close" clip. Closing therefore just starts a clip here,
 * and the flag drops later. Start must run before the clips can play, since it caches the players.
 */
#include "shell/ButtonShop.h"

#include "achievements/RealAhievBtuuons.h"
#include "ads/ADItestinal.h"
#include "catnip/AhievButtons.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "rewards/DonatShop.h"
#include "shop/ShopButtons.h"
#include "shop/ShopPanelButtonsActive.h"

namespace {
// A missing player is skipped, so menus with some references unset can share this code.
void PlayIf(AnimationPlayer* player, const char* clip) {
    if (player) player->Play(clip);
}
}  // namespace

// Caches components of the wired objects. The panel canvases are not looked up here, so they have
// to be assigned from outside.
void ButtonShop::Start() {
    ADItestinalScript = ComponentOf<ADItestinal>(ADItestinalObj);
    objPanShopAnimator = ComponentOf<AnimationPlayer>(objPanShop);
    objPanAchivAnimator = ComponentOf<AnimationPlayer>(objPanAchiv);
    objPanPFCShopAnimator = ComponentOf<AnimationPlayer>(objPanPFCShop);
    objPanDonatAnimator = ComponentOf<AnimationPlayer>(objPanDonat);
    objButtShopButton = ComponentOf<Button>(objButtShop);
    objButtAchivButton = ComponentOf<Button>(objButtAchiv);
    objButtPFCShopButton = ComponentOf<Button>(objButtPFCShop);
    objButtDonatButton = ComponentOf<Button>(objButtDonat);
    objPanShopWindowAnim = ComponentOf<AnimationPlayer>(objPanShopWindow);
    objBonusPanelShopAnim = ComponentOf<AnimationPlayer>(objBonusPanelShop);
    myCanvas = gameObject().GetComponent<Canvas>();
}

void ButtonShop::Update() {
    if (!scene().input().BackKeyDown()) return;
    // While the cat window, the picture window or the settings are shown they take the back
    // key; while the pot window is shown nothing here reacts.
    if (objPanShopWindow && objPanShopWindow->activeInHierarchy()) return;
    if (objPictureWindow && objPictureWindow->activeInHierarchy()) return;
    if (objSettingsWindow && objSettingsWindow->activeInHierarchy()) return;
    // Panels carry instances of this class too; checking the object's name lets one of them answer
    // the key. Renaming that object would silence the back key.
    if (gameObject().name() != "ButtonShop") return;
    if (objPanDonatPot && objPanDonatPot->activeInHierarchy()) return;
    for (int panel = 1; panel <= 4; ++panel) {
        GameObject* object = Panel(panel);
        if (object && object->activeInHierarchy()) PlayIf(PanelAnimator(panel), "Close");
    }
}

// The numbers here must match those in PanelAnimator, PanelCanvas and RefreshPanel; any other
// number gives null, which callers skip.
GameObject* ButtonShop::Panel(int panel) const {
    switch (panel) {
        case 1: return objPanShop;
        case 2: return objPanAchiv;
        case 3: return objPanPFCShop;
        case 4: return objPanDonat;
        default: return nullptr;
    }
}

AnimationPlayer* ButtonShop::PanelAnimator(int panel) const {
    switch (panel) {
        case 1: return objPanShopAnimator;
        case 2: return objPanAchivAnimator;
        case 3: return objPanPFCShopAnimator;
        case 4: return objPanDonatAnimator;
        default: return nullptr;
    }
}

Canvas* ButtonShop::PanelCanvas(int panel) const {
    switch (panel) {
        case 1: return objPanShopCanvas;
        case 2: return objPanAchivCanvas;
        case 3: return objPanPFCShopCanvas;
        case 4: return objPanDonatCanvas;
        default: return nullptr;
    }
}

void ButtonShop::OnClickButtonShop() { MenuPress(1); }
void ButtonShop::OnClickButtonAhiev() { MenuPress(2); }
void ButtonShop::OnClickButtonPFCShop() { MenuPress(3); }
void ButtonShop::OnClickButtonDonat() { MenuPress(4); }

void ButtonShop::MenuPress(int panel) {
    // The cat and bonus windows start closing whichever menu button was pressed.
    if (objPanShopWindow && objPanShopWindow->activeSelf()) CloseCatBuy();
    if (objBonusPanelShop && objBonusPanelShop->activeSelf()) CloseCatBuyBonus();
    if (panel == 1) {
        // A press that closes panel 1 counts as well. The counter resets before the ad is
        // requested, so it starts over even when no ad component is present.
        ++clickBeforeADS;
        if (clickBeforeADS >= kPressesPerInterstitial) {
            clickBeforeADS = 0;
            // The menu neither waits for it nor reads a result.
            if (ADItestinalScript) ADItestinalScript->ShowInterstitialAd();
        }
    }
    anim = PanelAnimator(panel);
    // The pressed panel is left out because the toggle below decides its fate. With panel 1 open,
    // MenuPress(2) closes 1 and opens 2, while MenuPress(1) just closes 1.
    CloseAllWindowsExcept(panel);
    // All four buttons stay locked for kButtonLockSeconds, which keeps a quick second press from
    // toggling again while the clips run.
    AllButtonsInActive();
    Invoke([this] { AllButtonsIsActive(); }, kButtonLockSeconds, "AllButtonsIsActive");
    if (Canvas* canvas = PanelCanvas(panel)) {
        if (canvas->drawingEnabled) {
            PlayIf(anim, "Close");
        } else {
            // Drawing goes on first, otherwise the opening clip would play unseen.
            canvas->drawingEnabled = true;
            PlayIf(anim, "Open");
        }
    }
    // Runs after closing as well as opening, and even when the panel has no canvas.
    RefreshPanel(panel);
}

void ButtonShop::RefreshPanel(int panel) {
    switch (panel) {
        case 1:
            if (objPanShopScript) objPanShopScript->OnEnableTwo();
            for (ShopButtons* row : ButtonsScript)
                if (row) row->OnEnableTwo();
            break;
        case 2:
            // The all-achievements row first, then rows 1 to 45.
            if (RealAhievBtuuons46) RealAhievBtuuons46->OnEnableTwo();
            for (RealAhievBtuuons* row : AchievButtonsScript)
                if (row) row->OnEnableTwo();
            break;
        case 3:
            if (PFCShopScript1) PFCShopScript1->OnEnableTwo();
            break;
        case 4:
            if (DonatShopScript1) DonatShopScript1->OnEnableTwo();
            break;
        default: break;
    }
}

void ButtonShop::CloseAllWindowsExcept(int i) {
    for (int panel = 1; panel <= 4; ++panel) {
        if (panel == i) continue;
        Canvas* canvas = PanelCanvas(panel);
        if (canvas && canvas->drawingEnabled) PlayIf(PanelAnimator(panel), "Close");
    }
}

void ButtonShop::CloseShopPanButt() { PlayIf(objPanShopAnimator, "Close"); }
void ButtonShop::CloseAchievPanButt() { PlayIf(objPanAchivAnimator, "Close"); }
void ButtonShop::ClosePFCPanButt() { PlayIf(objPanPFCShopAnimator, "Close"); }
void ButtonShop::CloseDonatPanButt() { PlayIf(objPanDonatAnimator, "Close"); }

void ButtonShop::SetActiveMenuFalse() {
    // Fetched on demand in case this is called before Start has cached it.
    if (!myCanvas) myCanvas = gameObject().GetComponent<Canvas>();
    if (myCanvas) myCanvas->drawingEnabled = false;
}

void ButtonShop::AllButtonsInActive() { SetAllButtons(false); }
void ButtonShop::AllButtonsIsActive() { SetAllButtons(true); }

void ButtonShop::SetAllButtons(bool interactable) {
    for (Button* b : {objButtShopButton, objButtAchivButton, objButtPFCShopButton, objButtDonatButton})
        if (b) b->interactable = interactable;
}

void ButtonShop::CloseCatBuy() { PlayIf(objPanShopWindowAnim, "CloseShop"); }
void ButtonShop::CloseCatBuyBonus() { PlayIf(objBonusPanelShopAnim, "CloseBonusShop"); }
