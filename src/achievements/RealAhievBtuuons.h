#pragma once
#include <array>
#include <string>

#include "platform/Component.h"

class Button;
class Cat1;
class Clicker;
class GameObject;
class Image;
class Label;
class RealAchievHolder;

// What one achievement asks for.
struct AchievementCondition {
    enum class Kind {
        Taps,        // allClicks at least `amount`
        Level,       // cat `cat` (1..16) at level `amount` or more
        Bonuses,     // cat `cat` with its first three bonus upgrades bought
        AllClaimed,  // exactly `amount` achievements claimed
    };
    Kind kind;
    int amount;
    int cat;                     // 0 when the condition concerns no cat
    const char* descriptionKey;  // phrase key of a cat row's description, else nullptr
};

// Whether a condition holds now; `cat` is the condition's cat, null when it concerns none.
bool AchievementConditionMet(const AchievementCondition& condition, const Clicker& clicker, const Cat1* cat);

// One achievement row, on the row's own object, whose name ("1" to "46") is its number.
// The menu refreshes it from the game state; a press on a claimable row claims it, and the
// all-achievements button opens the reward picture.
class RealAhievBtuuons : public Component {
public:
    static constexpr int kRows = 46;
    static constexpr int kAllClaimedRow = 46;
    static constexpr int kClaimsForAll = 45;
    static constexpr int kAllAchievementsPicture = 16;  // index in the picture window
    static const std::array<AchievementCondition, kRows> kConditions;

    GameObject* realAchivevHolderPan = nullptr;
    RealAchievHolder* realAchivevHolderScript = nullptr;
    GameObject* allAchiveImage = nullptr;  // the row's portrait
    GameObject* allAchiveText = nullptr;   // the row's description label
    std::array<Cat1*, 16> allCats{};       // the roster: cat c is allCats[c - 1]
    Cat1* controlCat = nullptr;
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    int thisTempAchiev = 0;
    bool thisTempNeedForAch = false;  // true while the row's condition is not met
    Label* allAchiveTextText = nullptr;
    Label* childText = nullptr;  // the status label, on the row's first child
    Button* thisButton = nullptr;
    std::string defaultPortrait;
    GameObject* child = nullptr;
    GameObject* BonusPicture = nullptr;  // the picture window
    Image* allAchiveImageImage = nullptr;
    Image* buttonImage = nullptr;
    // The all-achievements row's counter, button and caption; every row refers to the same.
    Label* allAchiveTextText46 = nullptr;
    Button* allAchiveTextText46Button = nullptr;
    Label* allAchiveTextText46ButtonText = nullptr;

    // Achievements 1 to 45 whose condition holds and that are not claimed: what the panel
    // offers to claim at its next refresh. (Row 46 opens the reward picture; it claims
    // nothing.)
    static int ClaimableCount(const RealAchievHolder& holder, const Clicker& clicker,
                              const std::array<Cat1*, 16>& cats);

    void Awake() override;
    void OnEnableTwo();
    void OnClickAhcButt();
    void GetLastAchiev();

private:
    void LastAchievButtonUpdate();
    // The row's number from its object's name, 0 when the name is no row number.
    int RowNumber() const;
    bool ConditionMet(const AchievementCondition& condition) const;
};
