#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/NumberFormat.h"

class AnimationPlayer;
class Button;
class Clicker;
class GameObject;
class Image;
class Label;

// The catnip ladder: six tap upgrades (rows 2 to 7) bought once each and in order. A row
// needs its own tap counter run down to zero and a balance above its price; buying it
// replaces the base tap amount of the economy core. Every attempt answers with a popup
// from one of three rings of seven that share one position.
class AhievButtons : public Component {
public:
    // The colour of a bought catnip button and of a claimed achievement row.
    static constexpr Color kPurchasedTint{0.0f, 0.8941177f, 0.9529412f, 1.0f};
    static constexpr int kRows = 6;  // rows 2 to 7; index 0 is row 2
    static constexpr int kRingSize = 7;

    NumberFormat nfi;
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    GameObject* nameText1 = nullptr;  // row 1 has two authored labels only
    GameObject* descriptText1 = nullptr;

    // The seven authored references of each row, rows 2 to 7: flash2 ... flash7,
    // button2 ... button7 and so on. Row 2 has no remaining-taps label in use.
    std::array<GameObject*, kRows> flash{};
    std::array<GameObject*, kRows> button{};
    std::array<GameObject*, kRows> nameText{};
    std::array<GameObject*, kRows> descriptText{};
    std::array<GameObject*, kRows> descript2Text{};  // the remaining-taps labels
    std::array<GameObject*, kRows> costText{};
    std::array<GameObject*, kRows> buttText{};  // the buy buttons' captions

    double needMoneyForButtonTemp = 0.0;
    double needMoneyFor2Button = 0.0, needMoneyFor3Button = 0.0, needMoneyFor4Button = 0.0, needMoneyFor5Button = 0.0,
           needMoneyFor6Button = 0.0, needMoneyFor7Button = 0.0;

    int needTapsTempButt = 0;
    // Taps each row still needs; the starting values are authored, every tap counts them down.
    int needTapsFor2Button = 0, needTapsFor3Button = 0, needTapsFor4Button = 0, needTapsFor5Button = 0,
        needTapsFor6Button = 0, needTapsFor7Button = 0;

    // Where each row's popups appear: parentPrefSecondButt ... parentPrefSevenButt.
    std::array<GameObject*, kRows> parentPref{};
    // The three rings: notEngTapsPre ... notEngTapsPre7, notEngMonPre ... notEngMonPre7,
    // notBoughtPre ... notBoughtPre7.
    std::array<GameObject*, kRingSize> notEngTapsPre{};
    int nextNotEngClicks = 0;  // shared by the three rings, 0 to 6
    std::array<GameObject*, kRingSize> notEngMonPre{};
    std::array<GameObject*, kRingSize> notBoughtPre{};

    GameObject* parentPrefTemp = nullptr;
    GameObject* flashTemp = nullptr;
    GameObject* buttonTemp = nullptr;
    AnimationPlayer* anim = nullptr;

    int secondBonusBought = 0;
    int thirdBonusUnlocked = 0, thirdBonusBought = 0;
    int fourBonusUnlocked = 0, fourBonusBought = 0;
    int fiveBonusUnlocked = 0, fiveBonusBought = 0;
    int sixBonusUnlocked = 0, sixBonusBought = 0;
    int sevenBonusUnlocked = 0, sevenBonusBought = 0;

    std::string localPurchasedButt, localBuyButt, localLockedButt;

    // Looked up when the component is created: descript2Text3Text ... descript2Text7Text
    // (index 0, row 2, stays null), buttText2Text ... buttText7Text, button2Button ...
    std::array<Label*, kRows> descript2TextText{};
    std::array<Label*, kRows> buttTextText{};
    std::array<Button*, kRows> buttonButton{};

    Image* TempbuttonImage = nullptr;
    std::array<Image*, kRows> buttonImage{};  // buttonImage2 ... buttonImage7

    // The prices and the base tap amount each row sets, rows 2 to 7.
    static constexpr std::array<double, kRows> kPrices{5e4, 5e6, 5e9, 5e11, 5e12, 5e13};
    static constexpr std::array<double, kRows> kTapValues{100, 4000, 2.5e6, 8e7, 4e8, 2e9};

    void Awake() override;
    void Update() override;
    void OnEnableTwo();

    // Whether row 2 + i would be bought by a press now: unlocked, not bought, its taps run
    // down and the balance above its price.
    bool CanBuyRowNow(int i);

    void OnClickSecondButton();
    void OnClickThirdButton();
    void OnClickFourButton();
    void OnClickFifthButton();
    void OnClickSixButton();
    void OnClickSevenButton();

private:
    // The state fields of row 2 + i: its tap counter, price, bought flag and unlocked
    // flag (none for row 2, which is always unlocked).
    struct RowState {
        int* taps;
        double* price;
        int* bought;
        int* unlocked;
    };
    RowState Row(int i);

    void OnClickRow(int i);
    void ClickButtonCalc();
    static void ColorChange(Image* image);
    // Shows popup `shown` of a ring under the current row's holder, restarting it when it
    // is still up, and hides popup `hidden` (-1: none).
    void PlacePopup(const std::array<GameObject*, kRingSize>& ring, int shown, int hidden);
    void SetCaption(int i, const std::string& caption);
    void SetInteractable(int i, bool interactable);

    std::string tapsText_;
    // What the remaining-taps labels show now, so a frame with nothing new costs nothing.
    std::array<int, kRows> shownTaps_{};
    std::array<Label*, kRows> shownLabel_{};
    int shownRevision_ = -1;
    // Whether the last ClickButtonCalc bought its row (it leaves the row's button not
    // interactable, which is what the row operation goes by).
    bool lastAttemptBought_ = false;
};
