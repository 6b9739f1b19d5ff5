/*
 * Drives the catnip upgrade rows: their captions, their remaining-tap labels and the handling of a
 * press. A press copies its row's state into the shared temp fields, ClickButtonCalc decides the
 * outcome from those and shows a popup, and only a successful purchase then writes the flags and
 * opens the next row. OnEnableTwo rebuilds the captions from the flags and also stores the phrases
 * that later presses reuse, so it has to run before the first press. Update keeps the tap labels
 * current.
 */
#include "catnip/AhievButtons.h"

#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "platform/TranslationTable.h"

namespace {
constexpr const char* kFlashClip = "ShopFlashAnim";
}  // namespace

void AhievButtons::Awake() {
    nfi.groupSeparator = ',';
    nfi.decimalDigits = 0;
    // The prices are copied into fields because Row hands out pointers to them, and both the
    // purchase and CanBuyRowNow read the price through Row.
    needMoneyFor2Button = kPrices[0];
    needMoneyFor3Button = kPrices[1];
    needMoneyFor4Button = kPrices[2];
    needMoneyFor5Button = kPrices[3];
    needMoneyFor6Button = kPrices[4];
    needMoneyFor7Button = kPrices[5];
    mainScript = ComponentOf<Clicker>(mainclicker);
    for (int i = 0; i < kRows; ++i) {
        // Row 2's counter has no live label.
        descript2TextText[i] = i == 0 ? nullptr : ComponentOf<Label>(descript2Text[i]);
        buttTextText[i] = ComponentOf<Label>(buttText[i]);
        buttonButton[i] = ComponentOf<Button>(button[i]);
    }
}

// Returns pointers into the component, so writing through them changes the fields themselves. The
// default case answers for index 5 and for anything out of range, so callers must keep i within 0
// to 5.
AhievButtons::RowState AhievButtons::Row(int i) {
    switch (i) {
        case 0: return {&needTapsFor2Button, &needMoneyFor2Button, &secondBonusBought, nullptr};
        case 1: return {&needTapsFor3Button, &needMoneyFor3Button, &thirdBonusBought, &thirdBonusUnlocked};
        case 2: return {&needTapsFor4Button, &needMoneyFor4Button, &fourBonusBought, &fourBonusUnlocked};
        case 3: return {&needTapsFor5Button, &needMoneyFor5Button, &fiveBonusBought, &fiveBonusUnlocked};
        case 4: return {&needTapsFor6Button, &needMoneyFor6Button, &sixBonusBought, &sixBonusUnlocked};
        default: return {&needTapsFor7Button, &needMoneyFor7Button, &sevenBonusBought, &sevenBonusUnlocked};
    }
}

void AhievButtons::SetCaption(int i, const std::string& caption) {
    if (buttTextText[i]) buttTextText[i]->text = caption;
}

void AhievButtons::SetInteractable(int i, bool interactable) {
    if (buttonButton[i]) buttonButton[i]->interactable = interactable;
}

void AhievButtons::ColorChange(Image* image) {
    if (image) image->color = kPurchasedTint;
}

void AhievButtons::OnEnableTwo() {
    localPurchasedButt = PhraseText(*this, "CatnipPurchased");
    localBuyButt = PhraseText(*this, "CatnipBuy");
    localLockedButt = PhraseText(*this, "CatnipLocked");
    // Row 2 has no unlocked flag, so its bought flag alone decides and it is handled outside the
    // loop.
    if (secondBonusBought == 1) {
        SetCaption(0, localPurchasedButt);
        SetInteractable(0, false);
        ColorChange(buttonImage[0]);
    } else {
        SetCaption(0, localBuyButt);
        SetInteractable(0, true);
    }
    for (int i = 1; i < kRows; ++i) {
        const RowState row = Row(i);
        const int bought = *row.bought;
        const int unlocked = *row.unlocked;
        if (bought == 0 && unlocked == 1) {
            SetCaption(i, localBuyButt);
            SetInteractable(i, true);
        } else if (bought == 1 && unlocked == 1) {
            SetCaption(i, localPurchasedButt);
            SetInteractable(i, false);
            ColorChange(buttonImage[i]);
        } else {
            // Also reached by a row flagged bought but not unlocked, which is therefore shown as
            // locked.
            SetCaption(i, localLockedButt);
            SetInteractable(i, false);
        }
        // Only the purchased tint is ever set: the authored colour of a row not yet bought
        // is never put back, since a bought row stays bought.
    }
}

void AhievButtons::Update() {
    // The labels are composed again only when a counter or the language has changed.
    const TranslationTable* table = scene().services().translations;
    const int revision = table ? table->revision() : 0;
    for (int i = 1; i < kRows; ++i) {
        // A reference to the field, so the clamp below corrects a negative counter itself and not
        // just the displayed number.
        int& taps = *Row(i).taps;
        if (taps <= 0) taps = 0;
        Label* label = descript2TextText[i];
        // The label pointer is part of the test because shownTaps_ starts at 0: a row whose
        // counter is already 0 would otherwise match on taps. shownLabel_ starts null, so a real
        // label is composed the first time.
        if (!label || (taps == shownTaps_[i] && revision == shownRevision_ && label == shownLabel_[i])) continue;
        if (taps == 0) {
            label->text = PhraseText(*this, "NoMoreClicksReq");
        } else {
            tapsText_.assign(PhraseText(*this, "CatnipUnlock3"));
            nfi.AppendTo(tapsText_, static_cast<double>(taps));
            tapsText_ += PhraseText(*this, "CatnipTimes");
            label->text = tapsText_;
        }
        shownTaps_[i] = taps;
        shownLabel_[i] = label;
    }
    // Stored only after the loop, so that every row compares against the old revision; storing it
    // inside would leave the later rows in the previous language.
    shownRevision_ = revision;
}

// Tests a purchase without changing anything. The balance must be strictly above the price, as in
// ClickButtonCalc: exactly 50,000 does not buy row 2.
bool AhievButtons::CanBuyRowNow(int i) {
    if (i < 0 || i >= kRows) return false;
    const RowState row = Row(i);
    const bool unlocked = !row.unlocked || *row.unlocked == 1;
    return unlocked && *row.bought != 1 && *row.taps <= 0 && Clicker::glbScore > *row.price;
}

void AhievButtons::OnClickSecondButton() { OnClickRow(0); }
void AhievButtons::OnClickThirdButton() { OnClickRow(1); }
void AhievButtons::OnClickFourButton() { OnClickRow(2); }
void AhievButtons::OnClickFifthButton() { OnClickRow(3); }
void AhievButtons::OnClickSixButton() { OnClickRow(4); }
void AhievButtons::OnClickSevenButton() { OnClickRow(5); }

void AhievButtons::OnClickRow(int i) {
    const RowState row = Row(i);
    // ClickButtonCalc and PlacePopup take no row index and work from these temp fields, so they
    // must all be set before the call.
    needTapsTempButt = *row.taps;
    parentPrefTemp = parentPref[i];
    flashTemp = flash[i];
    needMoneyForButtonTemp = *row.price;
    buttonTemp = button[i];
    TempbuttonImage = buttonImage[i];
    ClickButtonCalc();
    // An attempt that failed changes no flag.
    if (!lastAttemptBought_) return;
    *row.bought = 1;
    if (i + 1 < kRows) *Row(i + 1).unlocked = 1;
    // The tap amount is replaced, not added to: buying row 3 sets it to 4,000 whatever it was
    // before.
    if (mainScript) mainScript->dpsPerClickMain = kTapValues[i];
    if (i + 1 < kRows) {
        // The next row becomes pressable at once, even with taps still to go; a press on it then
        // gets the popup for missing taps.
        SetInteractable(i + 1, true);
        SetCaption(i + 1, localBuyButt);
    }
    SetCaption(i, localPurchasedButt);
}

void AhievButtons::PlacePopup(const std::array<GameObject*, kRingSize>& ring, int shown, int hidden) {
    if (GameObject* popup = ring[shown]) {
        if (parentPrefTemp) popup->SetParent(parentPrefTemp, true);
        // A popup still up from an earlier press starts over, or this press would get no
        // visible answer.
        if (popup->activeSelf()) popup->SetActive(false);
        popup->SetActive(true);
    }
    if (hidden >= 0)
        if (GameObject* other = ring[hidden]) other->SetActive(false);
}

// Settles one press in order: missing taps first, then the balance, then the purchase. A row short
// of both therefore answers with the taps popup.
void AhievButtons::ClickButtonCalc() {
    // The index is a public field, so it is brought back into range before it is used on the
    // rings.
    if (nextNotEngClicks < 0 || nextNotEngClicks >= kRingSize) nextNotEngClicks = 0;
    const int k = nextNotEngClicks;
    // The money rings hide popup 8 - (k + 1), none when that is the one shown.
    const int mirrored = k == 3 ? -1 : kRingSize - 1 - k;
    // Cleared before the branches, or a failed press after a purchase would still read as bought
    // in OnClickRow.
    lastAttemptBought_ = false;
    // A counter at 0 or below needs no more taps (an edited save can hold a negative one).
    if (needTapsTempButt > 0) {
        // Hides the next popup in the ring, wrapping round: showing 6 hides 0.
        PlacePopup(notEngTapsPre, k, (k + 1) % kRingSize);
    } else if (Clicker::glbScore <= needMoneyForButtonTemp) {
        // With k = 1 popup 1 is shown and popup 5 hidden; k = 3 mirrors onto itself, so nothing is
        // hidden.
        PlacePopup(notEngMonPre, k, mirrored);
    } else {
        PlacePopup(notBoughtPre, k, mirrored);
        anim = ComponentOf<AnimationPlayer>(flashTemp);
        // A flash without its clip is an authoring slip, never a reason to stop the game.
        if (anim && anim->HasClip(kFlashClip)) anim->Play(kFlashClip);
        if (Button* own = ComponentOf<Button>(buttonTemp)) own->interactable = false;
        ColorChange(TempbuttonImage);
        Clicker::glbScore -= needMoneyForButtonTemp;
        lastAttemptBought_ = true;
    }
    // Advances after every press, bought or not, and wraps from 6 to 0, so successive presses use
    // different positions even when they land in different rings.
    nextNotEngClicks = k + 1 > kRingSize - 1 ? 0 : k + 1;
}
