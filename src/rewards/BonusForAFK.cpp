#include "rewards/BonusForAFK.h"

#include "ads/ADManager.h"
#include "ads/RewardCodes.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "rewards/DonatShop.h"

namespace {
std::optional<std::string> LookUpPF(const Component& c) {
    if (TranslationTable* table = c.scene().services().translations) return table->Lookup("PF");
    return std::nullopt;
}
}  // namespace

// The suffix is asked for as soon as the window exists; the label tries again every frame
// until the table has it.
void BonusForAFK::Awake() {
    localPF = LookUpPF(*this);
    LookUp();
}

void BonusForAFK::OnEnable() { choiceOpen_ = true; }

// The window can be paid before its first frame (it opens while the game loads), so its
// references are looked up at creation and again here.
void BonusForAFK::Start() {
    LookUp();
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    ShowAmount();
}

void BonusForAFK::LookUp() {
    textBonusAfkText = ComponentOf<Label>(textBonusAfk);
    donatShopScript = ComponentOf<DonatShop>(donatShopObj);
    ADManagerScript = ComponentOf<ADManager>(mainclicker);
    mainScript = ComponentOf<Clicker>(mainclicker);
    anim_ = gameObject().GetComponent<AnimationPlayer>();
}

void BonusForAFK::ShowAmount() {
    if (textBonusAfkText) textBonusAfkText->text = nfi.Format(howMuschIsAFKBonus) + localPF.value_or("");
}

void BonusForAFK::Update() {
    if (localPF) return;
    localPF = LookUpPF(*this);
    if (localPF) ShowAmount();
}

void BonusForAFK::OnClickYes() {
    if (!choiceOpen_) return;
    if (donatShopScript) donatShopScript->typeOfAds = reward_code::kOfflineBonus;
    if (ADManagerScript) ADManagerScript->ShowRewardedVideo();
}

void BonusForAFK::OnClickYesReal() {
    if (!choiceOpen_) return;
    howMuschIsAFKBonus = howMuschIsAFKBonus * 2.0;
    Pay(howMuschIsAFKBonus);
}

void BonusForAFK::OnClickNo() {
    if (!choiceOpen_) return;
    // The single bonus settles the offer: a doubling asked for earlier and skipped or
    // refused must not be paid by the next video that finishes.
    if (donatShopScript && donatShopScript->typeOfAds == reward_code::kOfflineBonus)
        donatShopScript->typeOfAds = reward_code::kNone;
    Pay(howMuschIsAFKBonus);
}

void BonusForAFK::Pay(double amount) {
    choiceOpen_ = false;
    Clicker::glbScore += NumberFormat::RoundHalfEven(amount);
    if (moneyObj) moneyObj->SetActive(true);
    if (anim_) anim_->Play("CloseBonusPFPot");
}

void BonusForAFK::PotOfPFClose2() { gameObject().SetActive(false); }
