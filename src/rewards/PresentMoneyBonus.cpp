#include "rewards/PresentMoneyBonus.h"

#include "ads/ADManager.h"
#include "ads/RewardCodes.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "rewards/DonatShop.h"

void PresentMoneyBonus::Awake() {
    donatShopScript = ComponentOf<DonatShop>(donatShopObj);
    mainScript = ComponentOf<Clicker>(mainclicker);
    ADManagerScript = ComponentOf<ADManager>(mainclicker);
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
}

void PresentMoneyBonus::OnEnable() {
    choiceMade_ = false;
    const double income = mainScript ? mainScript->finalRealAllCatsDps : 0.0;
    howMuschIsPresent = income != 0.0 ? income * kIncomeSeconds : kPresentWithoutIncome;
    textBonusPresentText = textBonusPresent ? textBonusPresent->GetComponent<Label>() : nullptr;
    ShowAmount();
    if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play("PresentWinOpen");
}

void PresentMoneyBonus::Update() {
    if (localPF) return;
    if (TranslationTable* table = scene().services().translations) {
        localPF = table->Lookup("PF");
        if (localPF) ShowAmount();
    }
}

void PresentMoneyBonus::ShowAmount() {
    if (!textBonusPresentText) return;
    textBonusPresentText->text = nfi.Format(howMuschIsPresent) + localPF.value_or("");
}

void PresentMoneyBonus::OnClickYes() {
    if (choiceMade_) return;
    AskForDoublingVideo();
}

void PresentMoneyBonus::OnClickYesReal() {
    // A finished video for a present already taken (or for a window no longer open) pays
    // nothing: one present, one payment.
    if (choiceMade_ || !gameObject().activeInHierarchy()) return;
    howMuschIsPresent *= 2.0;
    Pay();
}

void PresentMoneyBonus::OnClickNo() {
    if (choiceMade_) return;
    Pay();
}

void PresentMoneyBonus::Pay() {
    choiceMade_ = true;
    Clicker::glbScore += NumberFormat::RoundHalfEven(howMuschIsPresent);
    if (moneyObj) moneyObj->SetActive(true);
    if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play("PresentWinClose");
}

void PresentMoneyBonus::PresentBonusWinClose() { gameObject().SetActive(false); }

// The one place the present asks for its rewarded video: it names itself with its reward
// code and hands over to the advertising component, which calls OnClickYesReal back once a
// video has been watched to the end.
void PresentMoneyBonus::AskForDoublingVideo() {
    if (donatShopScript) donatShopScript->typeOfAds = reward_code::kPresent;
    if (ADManagerScript) ADManagerScript->ShowRewardedVideo();
}
