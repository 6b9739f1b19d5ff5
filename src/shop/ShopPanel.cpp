/*
 * Runs the cat window and the bonus window over it. The static numberCat and numberBonus bring the
 * choice in from the list and the bonus buttons; GetCatsValue, GetBonusValueFromCats and
 * ClickFourBonusButton turn numberCat into controlCat, on which the purchases then work. A
 * purchase takes a rounded price from Clicker::glbScore, changes the cat and redraws the window
 * through SetCatsValue. The answer to a press is a popup: FillRing loads one set of seven into
 * tempEngMonPref and StepRing shows the next of them.
 */
#include "shop/ShopPanel.h"

#include <algorithm>
#include <limits>

#include "achievements/BonusPicSpriteChanger.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "rewards/DonatShop.h"
#include "shell/CatWalker.h"

// Zero means that no bonus has been chosen yet, and BuyBonus ignores it; for numberCat zero is a
// real choice, the first cat.
int ShopPanel::numberBonus = 0;
int ShopPanel::numberCat = 0;

namespace {
// Shared by PurchaseLevel and WalkPrices, so that a forecast stops growing at the same price as a
// real purchase.
constexpr double kPriceCeiling = 1e19;

// The bonus shop's counts stop at the largest int rather than wrapping (only an edited
// save gets there).
void CountUp(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}
}  // namespace

// The window's operations can run in the frame it first opens (its opening clip fills it),
// which is before its start; so the elements are looked up as soon as it is created too.
void ShopPanel::Awake() { LookUpElements(); }

void ShopPanel::Start() { LookUpElements(); }

// Runs from both Awake and Start; the second run just sets the same fields again. newPanelAnim and
// BonusPictureAnim are not looked up here because they are authored.
void ShopPanel::LookUpElements() {
    nfi.groupSeparator = ",";
    nfi.decimalDigits = 0;
    donatShopPanelScript = ComponentOf<DonatShop>(donatShopPanelObj);
    catWalkerScript = ComponentOf<CatWalker>(catWalkerObj);
    ShopPanelObjAnim = ComponentOf<AnimationPlayer>(ShopPanelObj);
    flashPanelBonusAnim = ComponentOf<AnimationPlayer>(flashPanelBonus);
    flashPanelAnim = ComponentOf<AnimationPlayer>(flashPanel);
    buttonBuyBonusButton = ComponentOf<Button>(buttonBuyBonus);
    bonusButtonOneButton = ComponentOf<Button>(bonusButtonOne);
    bonusButtonTwoButton = ComponentOf<Button>(bonusButtonTwo);
    bonusButtonThreeButton = ComponentOf<Button>(bonusButtonThree);
    bonusButtonFourButton = ComponentOf<Button>(bonusButtonFour);
    textLvlText = ComponentOf<Label>(textLvl);
    textCostBonusText = ComponentOf<Label>(textCostBonus);
    textNameBonusText = ComponentOf<Label>(textNameBonus);
    textDescriptionBonusText = ComponentOf<Label>(textDescriptionBonus);
    textDpsText = ComponentOf<Label>(textDps);
    textCostText = ComponentOf<Label>(textCost);
    textNameText = ComponentOf<Label>(textName);
    imgWindowBonusImage = ComponentOf<Image>(imgWindowBonus);
    imgWindowImage = ComponentOf<Image>(imgWindow);
    bonusButtonOneImage = ComponentOf<Image>(bonusButtonOne);
    bonusButtonTwoImage = ComponentOf<Image>(bonusButtonTwo);
    bonusButtonThreeImage = ComponentOf<Image>(bonusButtonThree);
    bonusButtonFourImage = ComponentOf<Image>(bonusButtonFour);
}

// One press of the back key closes one layer: the bonus window if it is showing, otherwise the cat
// window. Only the closing clip is started here; switching the objects off is left to
// SetActiveMenuFalse.
void ShopPanel::Update() {
    if (!scene().input().BackKeyDown()) return;
    // The picture window lies over the cat window and takes the back key itself.
    if (BonusPicture && BonusPicture->activeInHierarchy()) return;
    const bool bonusShown = newPanel && newPanel->activeInHierarchy();
    if (!bonusShown) {
        if (ShopPanelObjAnim) ShopPanelObjAnim->Play("CloseShop");
    } else if (newPanelAnim) {
        newPanelAnim->Play("CloseBonusShop");
    }
}

// Makes the cat at numberCat the chosen one and fills the window. An index outside 0..15 leaves
// the earlier cat chosen, while an empty slot sets controlCat to null, after which LevelUp and
// BuyBonus do nothing.
void ShopPanel::GetCatsValue() {
    if (numberCat < 0 || numberCat > 15) return;
    controlCat = allCats[numberCat];
    if (!controlCat) return;
    SetCatsValue();
    GetCatsValueStatic();
}

void ShopPanel::SetCatsValue() {
    if (!controlCat) return;
    const std::string level = PhraseText(*this, "Level");
    const std::string cost = PhraseText(*this, "Cost");
    const std::string pfs = PhraseText(*this, "PFS");
    const bool owned = controlCat->levelCat != 0;
    if (textLvlText) textLvlText->text = level + std::to_string(controlCat->levelCat);
    // The output is stored before its label is written, so a level or bonus just bought is counted
    // and GetCatsValueStatic, which reads the stored value, shows the same number.
    if (owned) controlCat->dpsCatAfterBonuses = controlCat->Output();
    if (textDpsText) textDpsText->text = pfs + (owned ? nfi.Format(controlCat->dpsCatAfterBonuses) : "???");
    if (textCostText) textCostText->text = cost + nfi.Format(controlCat->costCat);
    if (textNameText) textNameText->text = owned ? PhraseText(*this, "CatLocal" + std::to_string(numberCat)) : "???";
    if (imgWindowImage) imgWindowImage->picture = owned ? controlCat->sprite : spriteQuest;
    BonusButtonsUpdate();
}

// Rewrites the level, output and cost labels from the stored values; it does not call Output and
// leaves the name, picture and bonus buttons alone.
void ShopPanel::GetCatsValueStatic() {
    if (!controlCat) return;
    const std::string level = PhraseText(*this, "Level");
    const std::string cost = PhraseText(*this, "Cost");
    const std::string pfs = PhraseText(*this, "PFS");
    if (textLvlText) textLvlText->text = level + std::to_string(controlCat->levelCat);
    if (textDpsText)
        textDpsText->text = pfs + (controlCat->levelCat != 0 ? nfi.Format(controlCat->dpsCatAfterBonuses) : "???");
    if (textCostText) textCostText->text = cost + nfi.Format(controlCat->costCat);
}

// Dereferences controlCat without a check, so the caller must have made sure there is a cat, as
// SetCatsValue does.
void ShopPanel::BonusButtonsUpdate() {
    const Cat1& cat = *controlCat;
    // Bonuses 1..3: locked below their level, then buyable until the factor holds its value.
    struct Tier {
        Button* button;
        Image* image;
        int need;
        int factor;
        int boughtFactor;
        // These references bind to the cat's own strings, so a Tier must not outlive the cat.
        const std::string& buyable;
        const std::string& locked;
        const std::string& bought;
    };
    const Tier tiers[] = {
        {bonusButtonOneButton, bonusButtonOneImage, 10, cat.firstBonus, Cat1::kFirstBonusBought, cat.bonusSprite1,
         cat.lockedBonus1, cat.boughtBonus1},
        {bonusButtonTwoButton, bonusButtonTwoImage, 20, cat.secondBonus, Cat1::kSecondBonusBought, cat.bonusSprite2,
         cat.lockedBonus2, cat.boughtBonus2},
        {bonusButtonThreeButton, bonusButtonThreeImage, cat.thirdBonusNeed, cat.thirdBonus, Cat1::kThirdBonusBought,
         cat.bonusSprite3, cat.lockedBonus3, cat.boughtBonus3},
    };
    // The level is tested before the factor. For the first bonus, level 9 shows the locked
    // picture; level 10 makes the button pressable with the buyable picture; once the factor
    // equals boughtFactor the button shows the bought picture and can't be pressed.
    for (const Tier& tier : tiers) {
        bool interactable = false;
        const std::string* picture = &tier.locked;
        if (cat.levelCat >= tier.need) {
            if (tier.factor == tier.boughtFactor) {
                picture = &tier.bought;
            } else {
                interactable = true;
                picture = &tier.buyable;
            }
        }
        if (tier.button) tier.button->interactable = interactable;
        if (tier.image) tier.image->picture = *picture;
    }
    // Bonus 4 stays pressable once bought: it then shows the cat's secret picture again.
    const bool fourUnlocked = cat.levelCat >= cat.fourBonusNeed;
    if (bonusButtonFourButton) bonusButtonFourButton->interactable = fourUnlocked;
    if (bonusButtonFourImage) {
        if (!fourUnlocked)
            bonusButtonFourImage->picture = cat.lockedBonus4;
        else if (cat.fourBonus == Cat1::kFourBonusBought)
            bonusButtonFourImage->picture = cat.boughtBonus4;
        else
            bonusButtonFourImage->picture = cat.bonusSprite4;
    }
}

void ShopPanel::LevelUp() {
    if (!controlCat) return;
    // Only an edited save gets a cat this far; one more level would wrap to a negative one
    // and turn the cat's income into a loss, so it is neither levelled nor charged.
    if (controlCat->levelCat == std::numeric_limits<int>::max()) return;
    // The purchase runs while the argument is evaluated, so its result picks the popup set before
    // StepRing shows anything.
    FillRing(PurchaseLevel() ? boughtPref : notEngMonPref);
    StepRing(nextShopPrefab);
}

// Needs a non-null controlCat below the largest int level; LevelUp and LevelUpTimes check both
// before calling.
bool ShopPanel::PurchaseLevel() {
    Cat1& cat = *controlCat;
    // The balance pays a whole price, with halves going to the even number: a cost of 12.5 takes
    // 12, one of 13.5 takes 14. costCat itself keeps its fraction, so the rounding does not build
    // up from level to level.
    const double price = NumberFormat::RoundHalfEven(cat.costCat);
    if (Clicker::glbScore < price) return false;
    Clicker::glbScore -= price;
    if (cat.levelCat >= 1) {
        cat.levelCat += 1;
    } else {
        // The level is set before the walker is called, so whatever reads the cat from there on
        // finds it bought.
        cat.levelCat = 1;
        if (catWalkerScript) catWalkerScript->CreateListOfCats();
        if (donatShopPanelScript) CountUp(donatShopPanelScript->unlockAllCatCount);
        if (flashPanelAnim) flashPanelAnim->Play("ShopFlashAnim");
        // The first purchase of cat n unlocks row n + 1: cat 0 opens row 1 and cat 14 opens row
        // 15. Cat 15 has no next row, hence the bound of 14. This relies on numberCat still naming
        // controlCat.
        if (numberCat >= 0 && numberCat <= 14 && allButtonsShop[numberCat + 1])
            allButtonsShop[numberCat + 1]->interactable = true;
    }
    // The price grows after the payment, so the new one applies from the next level.
    cat.costCat *= cat.costMultipler;
    // A cost of 8e18 with a factor of 1.5 would become 1.2e19 and is held at 1e19.
    if (cat.costCat >= kPriceCeiling) cat.costCat = kPriceCeiling;
    SetCatsValue();
    return true;
}

// Buys level by level until the limit, the highest level or the balance stops it. With a cost of
// 100, a factor of 2 and a balance of 350, a call for 10 pays 100 and 200, stops at 400 with 50
// left, and returns 2.
int ShopPanel::LevelUpTimes(int most) {
    if (!controlCat) return 0;
    const int limit = std::clamp(most, 0, kMostLevelsAtOnce);
    int bought = 0;
    while (bought < limit && controlCat->levelCat != std::numeric_limits<int>::max() && PurchaseLevel()) ++bought;
    if (bought == 0) {
        // A cat at the highest level answers nothing, as its Buy press does.
        if (controlCat->levelCat == std::numeric_limits<int>::max()) return 0;
        FillRing(notEngMonPref);
    } else {
        FillRing(levelsBoughtPref);
        // StepRing has not run yet, so nextShopPrefab still points at the popup about to appear.
        // After StepRing it would point at the following one, and the text would land on the wrong
        // popup.
        if (GameObject* popup = tempEngMonPref[std::clamp(nextShopPrefab, 0, 6)])
            if (Label* text = popup->GetComponent<Label>())
                text->text = bought == 1 ? PhraseText(*this, "ShopBought")
                                         : PhraseText(*this, "ShopLevelsBoughtBefore") + std::to_string(bought) +
                                               PhraseText(*this, "ShopLevelsBoughtAfter");
    }
    StepRing(nextShopPrefab);
    return bought;
}

namespace {
// Walks the prices of a cat's next levels as purchases would set them.
template <typename Step>
void WalkPrices(const Cat1& cat, int levels, Step step) {
    // The walk works on a copy of the cost, so a forecast leaves the cat as it is.
    double cost = cat.costCat;
    for (int k = 0; k < levels; ++k) {
        // Stops once levelCat + k has reached the largest int, written as a subtraction so that
        // the test itself can't overflow. A cat two levels below the limit passes for k = 0 and 1
        // and stops at k = 2.
        if (cat.levelCat > std::numeric_limits<int>::max() - 1 - k) return;
        if (!step(NumberFormat::RoundHalfEven(cost))) return;
        cost *= cat.costMultipler;
        if (cost >= kPriceCeiling) cost = kPriceCeiling;
    }
}
}  // namespace

// Adds the prices up whatever the balance is; without a cat, or for zero or fewer levels, the sum
// is 0. A cost of 10 with a factor of 1.5 gives 10 + 15 + 22 = 47 for three levels: the third
// costs 22.5, rounded to the even 22.
double ShopPanel::CostOfLevels(int levels) const {
    double total = 0.0;
    if (controlCat)
        WalkPrices(*controlCat, std::clamp(levels, 0, kMostLevelsAtOnce), [&total](double price) {
            total += price;
            return true;
        });
    return total;
}

// Spends from a local copy of the balance, so nothing is bought. The rounding and comparison must
// stay the same as in PurchaseLevel, or the count shown would differ from what LevelUpTimes buys.
int ShopPanel::AffordableLevels(int most) const {
    int count = 0;
    double balance = Clicker::glbScore;
    if (controlCat)
        WalkPrices(*controlCat, std::clamp(most, 0, kMostLevelsAtOnce), [&](double price) {
            if (balance < price) return false;
            balance -= price;
            ++count;
            return true;
        });
    return count;
}

// Only the ring's pointers are replaced; a popup of another set that is still up is left as it is.
void ShopPanel::FillRing(const std::array<GameObject*, 7>& popups) { tempEngMonPref = popups; }

// Shows the popup at position, hides the one after it to have it ready for the next press, and
// moves on: position 6 shows slot 6, hides slot 0 and wraps to 0. The reference lets
// nextShopPrefab and nextBonusPrefab advance separately.
void ShopPanel::StepRing(int& position) {
    if (position < 0 || position > 6) position = 0;
    if (GameObject* shown = tempEngMonPref[position]) {
        // Cat and bonus purchases step the shared slots from positions of their own, so the
        // popup due may still be up (already faded) from the other one; it starts over, or
        // the press would get no answer.
        if (shown->activeSelf()) shown->SetActive(false);
        shown->SetActive(true);
    }
    if (GameObject* hidden = tempEngMonPref[(position + 1) % 7]) hidden->SetActive(false);
    position = position + 1 > 6 ? 0 : position + 1;
}

// Continues a press that BonusShopOpen::OnClick has recorded, so numberBonus must already be 4
// when this runs. An unbought bonus opens the bonus window, a bought one goes straight to the
// picture.
void ShopPanel::ClickFourBonusButton() {
    if (numberCat < 0 || numberCat > 15 || !allCats[numberCat]) return;
    controlCat = allCats[numberCat];
    if (numberBonus != 4) return;
    if (controlCat->fourBonus == 0) {
        if (newPanel) newPanel->SetActive(true);
        if (newPanelAnim) newPanelAnim->Play("OpenBonusPan");
    } else if (controlCat->fourBonus == Cat1::kFourBonusBought) {
        OpenPictureWindow();
    }
}

void ShopPanel::GetBonusValueFromCats() {
    const std::string cost = PhraseText(*this, "Cost");
    const std::string level2 = PhraseText(*this, "Level2");
    const std::string twofold = PhraseText(*this, "Twofold");
    const std::string tenfold = PhraseText(*this, "Tenfold");
    // BuyBonus leaves this button disabled after a sale, so it has to be enabled again each time
    // the window is filled, or the next bonus could not be bought.
    if (buttonBuyBonusButton) buttonBuyBonusButton->interactable = true;
    if (numberCat < 0 || numberCat > 15 || !allCats[numberCat]) return;
    controlCat = allCats[numberCat];
    const Cat1& cat = *controlCat;
    if (numberBonus >= 1 && numberBonus <= 3) {
        const std::string* pictures[] = {&cat.bonusNonButt1, &cat.bonusNonButt2, &cat.bonusNonButt3};
        const double prices[] = {cat.firstBonusCost, cat.secondBonusCost, cat.thirdBonusCost};
        bonusSpriteNow = *pictures[numberBonus - 1];
        bonusAddName = level2 + std::to_string(numberBonus);
        bonusAddDescrip = numberBonus == 1 ? twofold : tenfold;
        if (textCostBonusText) textCostBonusText->text = cost + nfi.Format(prices[numberBonus - 1]);
        // These phrase keys count cats from 1, so cat 0 reads NameOfBonus1; the CatLocal keys in
        // SetCatsValue count from 0.
        localName = PhraseText(*this, "NameOfBonus" + std::to_string(numberCat + 1));
        localDesc = PhraseText(*this, "BonusDescription" + std::to_string(numberCat + 1));
        if (imgWindowBonusImage) imgWindowBonusImage->picture = bonusSpriteNow;
        if (textNameBonusText) textNameBonusText->text = localName + bonusAddName;
        if (textDescriptionBonusText) textDescriptionBonusText->text = localDesc + bonusAddDescrip;
    } else if (numberBonus == 4) {
        if (textCostBonusText) textCostBonusText->text = cost + nfi.Format(cat.fourBonusCost);
        // The fourth bonus gives nothing away before it is bought: its picture and texts are the
        // same for every cat, and only the price comes from the cat.
        if (imgWindowBonusImage) imgWindowBonusImage->picture = spriteQuestNonButt;
        if (textNameBonusText) textNameBonusText->text = PhraseText(*this, "SecretIllust");
        if (textDescriptionBonusText) textDescriptionBonusText->text = PhraseText(*this, "OpenSecretIllust");
    }
}

// The price is returned unrounded; BuyBonus rounds it before it compares and pays.
double ShopPanel::BonusPrice(int bonus) const {
    if (!controlCat) return 0.0;
    switch (bonus) {
        case 1: return controlCat->firstBonusCost;
        case 2: return controlCat->secondBonusCost;
        case 3: return controlCat->thirdBonusCost;
        case 4: return controlCat->fourBonusCost;
        default: return 0.0;
    }
}

// Either pays for the chosen bonus and marks it bought, or, when the balance is short, changes
// nothing on the cat and answers with a popup. Its popups advance through nextBonusPrefab, apart
// from those of the level purchases.
void ShopPanel::BuyBonus() {
    if (!controlCat || numberBonus < 1 || numberBonus > 4) return;
    Cat1& cat = *controlCat;
    tempBonusCost = BonusPrice(numberBonus);
    const double price = NumberFormat::RoundHalfEven(tempBonusCost);
    if (Clicker::glbScore < price) {
        FillRing(notEngMonPref);
        StepRing(nextBonusPrefab);
        return;
    }
    Clicker::glbScore -= price;
    if (flashPanelBonusAnim) flashPanelBonusAnim->Play("ShopFlashAnim");
    if (donatShopPanelScript) CountUp(donatShopPanelScript->unlockAllUpgrCount);
    // The value stored here is the one BonusButtonsUpdate compares with to tell a bought bonus
    // from a buyable one.
    switch (numberBonus) {
        case 1: cat.firstBonus = Cat1::kFirstBonusBought; break;
        case 2: cat.secondBonus = Cat1::kSecondBonusBought; break;
        case 3: cat.thirdBonus = Cat1::kThirdBonusBought; break;
        default: cat.fourBonus = Cat1::kFourBonusBought; break;
    }
    // Keeps the window, which stays open after bonuses 1 to 3, from charging again for the same
    // bonus.
    if (buttonBuyBonusButton) buttonBuyBonusButton->interactable = false;
    // Has to follow the switch, so that the output label and the bonus buttons already reflect the
    // new factor.
    SetCatsValue();
    if (numberBonus == 4) {
        CloseBonusPanel();
        OpenPictureWindow();
    }
    FillRing(boughtPref);
    StepRing(nextBonusPrefab);
}

// Serves both the purchase of bonus 4 and later presses on it. The cat is handed over through the
// static changeSprite, so no pointer to it is passed.
void ShopPanel::OpenPictureWindow() {
    if (BonusPicture) BonusPicture->SetActive(true);
    if (BonusPictureAnim) BonusPictureAnim->Play("BonusPicFlashParent");
    BonusPicSpriteChanger::changeSprite = numberCat;
}

void ShopPanel::CloseBonusPanel() {
    if (auto* own = gameObject().GetComponent<AnimationPlayer>()) own->Play("CloseBonusShop");
}

// Closes the bonus window along with the cat window if it is showing, each with its own animation
// player.
void ShopPanel::CloseShopPanel() {
    if (auto* own = gameObject().GetComponent<AnimationPlayer>()) own->Play("CloseShop");
    if (newPanel && newPanel->activeInHierarchy() && newPanelAnim) newPanelAnim->Play("CloseBonusShop");
}

void ShopPanel::SetActiveMenuFalse() {
    // A bonus window opened while the cat window was closing would otherwise reappear, with
    // another cat's bonus, the next time a cat is chosen.
    if (newPanel) newPanel->SetActive(false);
    gameObject().SetActive(false);
}
