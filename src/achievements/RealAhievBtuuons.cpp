/*
 * Runs the achievement rows: decides whether each is locked, claimable or claimed, and records
 * claims. A row finds its condition in a fixed table through the number in its object's name.
 * Awake gathers the components, OnEnableTwo then sets the row's texts and button from the current
 * game state, and OnClickAhcButt stores a claim. Claims also feed a shared count on the Clicker,
 * which is the condition of the last row; GetLastAchiev opens the picture window for it.
 */
#include "achievements/RealAhievBtuuons.h"

#include <limits>

#include "achievements/BonusPicSpriteChanger.h"
#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ScreenText.h"

namespace {
using Kind = AchievementCondition::Kind;

// Cat 0 means the condition concerns no cat. The description key can then be null, because
// OnEnableTwo looks up a description only for rows with a cat.
constexpr AchievementCondition Taps(int n) { return {Kind::Taps, n, 0, nullptr}; }
constexpr AchievementCondition Level(int cat, int level, const char* key) { return {Kind::Level, level, cat, key}; }
constexpr AchievementCondition Bonuses(int cat, const char* key) { return {Kind::Bonuses, 0, cat, key}; }

constexpr const char* kOpenClip = "BonusPicFlashParent";

// One more, stopping at the largest int: only an edited save comes near it.
void Increment(int& value) {
    if (value < std::numeric_limits<int>::max()) value = value + 1;
}
}  // namespace

// clang-format off
const std::array<AchievementCondition, RealAhievBtuuons::kRows> RealAhievBtuuons::kConditions{{
    Taps(2000), Taps(3000), Taps(5000), Taps(7500), Taps(10000),
    Level(1, 100, "LvlUp1Cat100"), Level(2, 100, "LvlUp2Cat100"), Level(3, 100, "LvlUp3Cat100"),
    Level(4, 100, "LvlUp4Cat100"), Level(5, 100, "LvlUp5Cat100"), Level(6, 100, "LvlUp6Cat100"),
    Level(7, 100, "LvlUp7Cat100"), Level(8, 100, "LvlUp8Cat100"),
    Level(9, 30, "LvlUp9Cat30"), Level(9, 100, "LvlUp9Cat100"),
    Level(10, 30, "LvlUp10Cat30"), Level(10, 95, "LvlUp10Cat95"),
    Level(11, 30, "LvlUp11Cat30"), Level(11, 85, "LvlUp11Cat85"),
    Level(12, 30, "LvlUp12Cat30"), Level(12, 75, "LvlUp12Cat75"),
    Level(13, 15, "LvlUp13Cat15"), Level(13, 65, "LvlUp13Cat65"),
    Level(14, 15, "LvlUp14Cat15"), Level(14, 60, "LvlUp14Cat60"),
    Level(15, 15, "LvlUp15Cat15"), Level(15, 55, "LvlUp15Cat55"),
    Level(16, 15, "LvlUp16Cat15"), Level(16, 50, "LvlUp16Cat50"),
    Bonuses(1, "UpgrCat1Times3"), Bonuses(2, "UpgrCat2Times3"), Bonuses(3, "UpgrCat3Times3"),
    Bonuses(4, "UpgrCat4Times3"), Bonuses(5, "UpgrCat5Times3"), Bonuses(6, "UpgrCat6Times3"),
    Bonuses(7, "UpgrCat7Times3"), Bonuses(8, "UpgrCat8Times3"), Bonuses(9, "UpgrCat9Times3"),
    Bonuses(10, "UpgrCat10Times3"), Bonuses(11, "UpgrCat11Times3"), Bonuses(12, "UpgrCat12Times3"),
    Bonuses(13, "UpgrCat13Times3"), Bonuses(14, "UpgrCat14Times3"), Bonuses(15, "UpgrCat15Times3"),
    Bonuses(16, "UpgrCat16Times3"),
    {Kind::AllClaimed, RealAhievBtuuons::kClaimsForAll, 0, nullptr},
}};
// clang-format on

void RealAhievBtuuons::Awake() {
    // A lookup that finds nothing leaves a null pointer, so the other methods test each one before
    // use. The child has to be found before childText, which is the label on it.
    mainScript = ComponentOf<Clicker>(mainclicker);
    realAchivevHolderScript = ComponentOf<RealAchievHolder>(realAchivevHolderPan);
    child = gameObject().FirstChild();
    allAchiveTextText = ComponentOf<Label>(allAchiveText);
    childText = ComponentOf<Label>(child);
    thisButton = gameObject().GetComponent<Button>();
    allAchiveImageImage = ComponentOf<Image>(allAchiveImage);
    buttonImage = gameObject().GetComponent<Image>();
}

// Returns 0 when the name's number is outside 1 to kRows. Callers must rule out 0 before indexing
// with n - 1.
int RealAhievBtuuons::RowNumber() const {
    const int n = NameNumber(gameObject());
    return n >= 1 && n <= kRows ? n : 0;
}

// Shared by the rows and ClaimableCount, so both judge a condition alike. Taps and levels are
// thresholds: level 100 meets a condition of 100, and so does 101. The claims count and the three
// bonuses must equal their values exactly. A null cat leaves a level or bonus condition unmet.
bool AchievementConditionMet(const AchievementCondition& c, const Clicker& clicker, const Cat1* cat) {
    switch (c.kind) {
        case Kind::Taps: return clicker.allClicks >= c.amount;
        case Kind::AllClaimed: return clicker.getAllAchiev == c.amount;
        case Kind::Level: return cat && cat->levelCat >= c.amount;
        case Kind::Bonuses:
            // The fourth bonus does not count.
            return cat && cat->firstBonus == Cat1::kFirstBonusBought && cat->secondBonus == Cat1::kSecondBonusBought &&
                   cat->thirdBonus == Cat1::kThirdBonusBought;
    }
    // Every case above returns, so only a kind without a case gets here, and it counts as unmet.
    return false;
}

// Reads controlCat, so OnEnableTwo must set that first. Without a Clicker the condition counts as
// unmet and an unclaimed row shows as locked.
bool RealAhievBtuuons::ConditionMet(const AchievementCondition& c) const {
    return mainScript && AchievementConditionMet(c, *mainScript, controlCat);
}

// Counts rows that are met but not yet claimed, leaving out the all-claimed row. It works from its
// arguments alone, so no row object is needed. For n = 14 the condition is kConditions[13], level
// 30 of cat 9, which is looked up in cats[8].
int RealAhievBtuuons::ClaimableCount(const RealAchievHolder& holder, const Clicker& clicker,
                                     const std::array<Cat1*, 16>& cats) {
    int count = 0;
    for (int n = 1; n < kAllClaimedRow; ++n) {
        const AchievementCondition& c = kConditions[n - 1];
        const Cat1* cat = c.cat != 0 ? cats[c.cat - 1] : nullptr;
        if (holder.getAchiev[n - 1] != 1 && AchievementConditionMet(c, clicker, cat)) ++count;
    }
    return count;
}

// Brings the row up to date with the game. thisTempNeedForAch holds the inverse of the condition:
// true means something is still needed. A missing holder reads as not claimed.
void RealAhievBtuuons::OnEnableTwo() {
    const int n = RowNumber();
    if (n == 0) return;
    const AchievementCondition& condition = kConditions[n - 1];
    if (condition.cat != 0) controlCat = allCats[condition.cat - 1];
    thisTempAchiev = realAchivevHolderScript ? realAchivevHolderScript->getAchiev[n - 1] : 0;
    thisTempNeedForAch = !ConditionMet(condition);
    if (condition.cat != 0 && controlCat) {
        // A cat not bought yet keeps its secret: no description, no portrait.
        if (controlCat->levelCat == 0) {
            if (allAchiveTextText) allAchiveTextText->text = "???";
        } else {
            if (allAchiveTextText) allAchiveTextText->text = PhraseText(*this, condition.descriptionKey);
            if (allAchiveImageImage) allAchiveImageImage->picture = controlCat->spritePortrait;
        }
    }

    // The claimed flag is tested before the condition, so a claimed row stays shown as achieved
    // even if its condition does not hold now.
    if (thisTempAchiev == 1) {
        if (childText) childText->text = PhraseText(*this, "Achieved");
        if (thisButton) thisButton->interactable = false;
        if (buttonImage) buttonImage->color = AhievButtons::kPurchasedTint;
    } else if (thisTempNeedForAch) {
        // A locked row's button stays as it is: rows are authored not interactable.
        if (childText) childText->text = PhraseText(*this, "Locked");
    } else {
        if (childText)
            childText->text = n == kAllClaimedRow && thisTempAchiev == 0 ? PhraseText(*this, "Show") : "+ 20% PFT";
        if (thisButton) thisButton->interactable = true;
    }
    LastAchievButtonUpdate();
}

// Any row can refresh the last achievement's counter and button, through its own pointers to them.
// With 12 claims the translated phrase is followed by "12 /45". The button is only ever enabled
// here, never disabled, and only while the last flag is 0 and the count equals kClaimsForAll.
void RealAhievBtuuons::LastAchievButtonUpdate() {
    const int claims = mainScript ? mainScript->getAllAchiev : 0;
    if (allAchiveTextText46)
        allAchiveTextText46->text = PhraseText(*this, "GerAllAchievments") + std::to_string(claims) + " /45";
    const int allFlag = realAchivevHolderScript ? realAchivevHolderScript->getAchiev[kAllClaimedRow - 1] : 0;
    if (allFlag == 0 && claims == kClaimsForAll) {
        if (allAchiveTextText46ButtonText) allAchiveTextText46ButtonText->text = PhraseText(*this, "Show");
        if (allAchiveTextText46Button) allAchiveTextText46Button->interactable = true;
    }
}

// Meant for a row that is met and unclaimed: the condition is not tested again, and each call adds
// one to both the tap multiplier and the claims count. The refresh comes last because it reads the
// raised count and the flag just stored.
void RealAhievBtuuons::OnClickAhcButt() {
    if (mainScript) {
        Increment(mainScript->dpsPerClickMult);
        Increment(mainScript->getAllAchiev);
    }
    if (thisButton) thisButton->interactable = false;
    if (childText) childText->text = PhraseText(*this, "Achieved");
    if (buttonImage) buttonImage->color = AhievButtons::kPurchasedTint;
    const int n = RowNumber();
    if (n != 0 && realAchivevHolderScript) realAchivevHolderScript->getAchiev[n - 1] = 1;
    LastAchievButtonUpdate();
}

// The index is stored after the clip is started, so PictureChange has to run later than this call
// to show the right picture. Without a BonusPicture nothing changes, the index included.
void RealAhievBtuuons::GetLastAchiev() {
    if (!BonusPicture) return;
    BonusPicture->SetActive(true);
    if (auto* player = BonusPicture->GetComponent<AnimationPlayer>())
        if (player->HasClip(kOpenClip)) player->Play(kOpenClip);
    BonusPicSpriteChanger::changeSprite = kAllAchievementsPicture;
}
