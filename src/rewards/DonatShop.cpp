/*
 * Runs the bonus shop in two steps per offer: a click stores a reward code in typeOfAds and asks
 * for a rewarded video, and the matching Real method grants the reward. The boost starts at once,
 * while the pot is computed, shown in its window and paid only when GetPotOfPF takes it. Awake
 * resolves the components first, because the text and reward methods work through those pointers
 * and skip whatever is null. Statistics are computed in OnEnableTwo and kept, so a language change
 * can print them again with new prefixes.
 */
#include "rewards/DonatShop.h"

#include <optional>

#include "ads/ADManager.h"
#include "core/Clicker.h"
#include "localization/BonusShopTexts.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

namespace {
// A null label is skipped, so callers need not check whether a lookup succeeded.
void SetText(Label* label, std::string text) {
    if (label) label->text = std::move(text);
}
}  // namespace

void DonatShop::Awake() {
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    ADManagerScript = ComponentOf<ADManager>(ADManagerObj);
    mainScript = ComponentOf<Clicker>(mainclicker);
    unlockAchText = ComponentOf<Label>(unlockAch);
    unlockCatsText = ComponentOf<Label>(unlockCats);
    unlockUpgrText = ComponentOf<Label>(unlockUpgr);
    felineGraceButtonTextText = ComponentOf<Label>(felineGraceButtonText);
    potPFButtonTextText = ComponentOf<Label>(potPFButtonText);
    felineGraceButtonButton = ComponentOf<Button>(felineGraceButton);
    potPFButtonButton = ComponentOf<Button>(potPFButton);
    adIsNotReadyWindwAnim = ComponentOf<AnimationPlayer>(adIsNotReadyWindw);
    bonusPotOfPFWindowDescrText = ComponentOf<Label>(bonusPotOfPFWindowDescr);
    bonusGetPotPFAnim = ComponentOf<AnimationPlayer>(bonusGetPotPF);
    // Comes last because it writes to the labels and the Clicker looked up above.
    ClickOnLangChanger();
}

void DonatShop::OnEnableTwo() {
    // Each product is taken in 64 bits, so no count a save can hold overflows it.
    unlockAllCat = static_cast<std::int64_t>(unlockAllCatCount) * 100 / 16;
    // Integer division drops the fraction: 7 of 64 upgrades give 700 / 64 = 10, and 100 appears
    // only once all 64 are bought.
    unlockAllUpgr = static_cast<std::int64_t>(unlockAllUpgrCount) * 100 / 64;
    // 45: the claimed achievements the last achievement asks for.
    const int claimed = mainScript ? mainScript->getAllAchiev : 0;
    unlockAllAch = static_cast<std::int64_t>(claimed) * 100 / 45;
    ShowPercentages();
    // Only the end of a countdown gives a button back.
    if (mainScript) {
        // A countdown already running, for instance one restored with a save, must keep its button
        // disabled.
        if (mainScript->cooldownFelineGraceGeneral != 0 && felineGraceButtonButton)
            felineGraceButtonButton->interactable = false;
        if (mainScript->cooldownPFPotGeneral != 0 && potPFButtonButton) potPFButtonButton->interactable = false;
    }
    TotalTapsUpdate();
}

void DonatShop::ShowPercentages() {
    SetText(unlockAchText, prefix2 + std::to_string(unlockAllAch) + "%");
    SetText(unlockCatsText, prefix3 + std::to_string(unlockAllCat) + "%");
    SetText(unlockUpgrText, prefix4 + std::to_string(unlockAllUpgr) + "%");
}

// Does nothing while this object is inactive; OnEnableTwo and ClickOnLangChanger write the count
// too, so it catches up later.
void DonatShop::TotalTapsUpdate() {
    if (!gameObject().activeSelf() || !totalTapText) return;
    const int taps = mainScript ? mainScript->allClicks : 0;
    totalTapText->text = prefix1 + std::to_string(taps) + affix1;
}

void DonatShop::ClickOnFelineGrace() {
    // Stored before the video is requested, so the pending code is already in place if the request
    // finishes at once.
    typeOfAds = reward_code::kFelineGrace;
    if (ADManagerScript) ADManagerScript->ShowRewardedVideo();
}

void DonatShop::ClickOnFelineGraceReal() {
    if (mainScript) mainScript->FelineGraceTimer();
    if (felineGraceBonusPanel) felineGraceBonusPanel->SetActive(true);
    if (felineGraceButtonButton) felineGraceButtonButton->interactable = false;
}

void DonatShop::ClickOnPotPF() {
    typeOfAds = reward_code::kPot;
    if (ADManagerScript) ADManagerScript->ShowRewardedVideo();
}

void DonatShop::ClickOnPotPFReal() {
    const double income = mainScript ? mainScript->finalRealAllCatsDps : 0.0;
    moneyFromPotOfPF = income * kPotSeconds;
    // An income of 12.5 makes a pot of 3500; with no income yet, the pot is 280 instead of
    // nothing.
    if (moneyFromPotOfPF == 0.0) moneyFromPotOfPF = kPotSeconds;
    SetText(bonusPotOfPFWindowDescrText, bonusPotOfPfText + nfi.Format(moneyFromPotOfPF) + " PF");
    // The countdown starts when the pot is offered, not when it is taken.
    if (mainScript) mainScript->PFPotTimer();
    if (potPFButtonButton) potPFButtonButton->interactable = false;
    potWaiting_ = true;
    if (bonusGetPotPF) bonusGetPotPF->SetActive(true);
    if (bonusGetPotPFAnim) bonusGetPotPFAnim->Play("OpenBonusPFPot");
}

// Pays the amount fixed when the window opened, so income gained or lost since then does not
// change it.
void DonatShop::GetPotOfPF() {
    if (!potWaiting_) return;  // already taken; the window is on its way out
    potWaiting_ = false;
    // The score is a static member of Clicker, so this pays even when mainScript is null.
    Clicker::glbScore += NumberFormat::RoundHalfEven(moneyFromPotOfPF);
    if (moneyObj) moneyObj->SetActive(true);
    if (bonusGetPotPFAnim) bonusGetPotPFAnim->Play("CloseBonusPFPot");
}

void DonatShop::NoAdIsReady() {
    // Looks the player up again if Awake found none, so the opening clip can still play.
    if (!adIsNotReadyWindwAnim) adIsNotReadyWindwAnim = ComponentOf<AnimationPlayer>(adIsNotReadyWindw);
    if (adIsNotReadyWindw) adIsNotReadyWindw->SetActive(true);
    if (adIsNotReadyWindwAnim) adIsNotReadyWindwAnim->Play("OpenBonusPFPot");
}

// Only starts the closing clip; the window object stays active here.
void DonatShop::NoAdIsReadyClose() {
    if (!adIsNotReadyWindwAnim) adIsNotReadyWindwAnim = ComponentOf<AnimationPlayer>(adIsNotReadyWindw);
    if (adIsNotReadyWindwAnim) adIsNotReadyWindwAnim->Play("CloseBonusPFPot");
}

void DonatShop::ClickOnLangChanger() {
    TranslationTable* table = scene().services().translations;
    if (mainScript && table) {
        mainScript->localMoney = table->Text("MoneyLocale");
        mainScript->localDPS = table->Text("DPSLocale");
    }
    const std::optional<std::string> language = table ? table->CurrentLanguage() : std::nullopt;
    // A language without shop texts keeps the previous wording, and the labels below are still
    // rewritten with it.
    if (const BonusShopTexts* texts = language ? FindBonusShopTexts(*language) : nullptr) {
        prefix1 = texts->prefix1;
        affix1 = texts->affix1;
        prefix2 = texts->prefix2;
        prefix3 = texts->prefix3;
        prefix4 = texts->prefix4;
        bonusPotOfPfText = texts->bonusPotOfPfText;
        felineGraceButtonText2.clear();
    }
    const int taps = mainScript ? mainScript->allClicks : 0;
    SetText(totalTapText, prefix1 + std::to_string(taps) + affix1);
    ShowPercentages();
    SetText(felineGraceButtonTextText, felineGraceButtonText2);
    // Both offer buttons share one caption, which is empty once a known language has been applied.
    SetText(potPFButtonTextText, felineGraceButtonText2);
}
