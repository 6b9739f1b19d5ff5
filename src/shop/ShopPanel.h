#pragma once
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/NumberFormat.h"

// Forward declarations are enough here because the class holds only pointers to these types; a
// source file that uses their members must include the full headers.
class AnimationPlayer;
class Button;
class Cat1;
class CatWalker;
class DonatShop;
class GameObject;
class Image;
class Label;

// The cat window: the chosen cat's labels, its purchase, its four bonus upgrades, the bonus
// window and the opening of the picture window. Carried by the cat window itself.
class ShopPanel : public Component {
public:
    GameObject* catWalkerObj = nullptr;
    CatWalker* catWalkerScript = nullptr;
    static int numberBonus;  // 1..4, the bonus last chosen
    static int numberCat;    // 0..15, the cat last chosen in the list
    GameObject* ShopPanelObj = nullptr;
    GameObject* donatShopPanelObj = nullptr;
    DonatShop* donatShopPanelScript = nullptr;
    std::array<Button*, 16> allButtonsShop{};
    std::array<Cat1*, 16> allCats{};
    GameObject* imgWindow = nullptr;
    GameObject* textName = nullptr;
    GameObject* textLvl = nullptr;
    GameObject* textDps = nullptr;
    GameObject* textCost = nullptr;
    GameObject* flashPanel = nullptr;
    std::string spriteQuest;
    // The popup ring: tempEngMonPref, tempEngMonPref2 ... tempEngMonPref7.
    std::array<GameObject*, 7> tempEngMonPref{};
    // boughtPref, boughtPref2 ... boughtPref7.
    std::array<GameObject*, 7> boughtPref{};
    // notEngMonPref, notEngMonPref2 ... notEngMonPref7.
    std::array<GameObject*, 7> notEngMonPref{};
    // The popups of a press that buys several levels (x10, Max): a third kind in the same
    // ring, each saying how many levels the press bought.
    std::array<GameObject*, 7> levelsBoughtPref{};

private:
    int nextBonusPrefab = 0;

public:
    int nextShopPrefab = 0;
    GameObject* bonusButtonOne = nullptr;
    GameObject* bonusButtonTwo = nullptr;
    GameObject* bonusButtonThree = nullptr;
    GameObject* bonusButtonFour = nullptr;
    AnimationPlayer* anim = nullptr;
    Cat1* controlCat = nullptr;

    // The bonus window.
    GameObject* newPanel = nullptr;
    GameObject* imgWindowBonus = nullptr;
    GameObject* textNameBonus = nullptr;
    GameObject* textDescriptionBonus = nullptr;
    GameObject* textCostBonus = nullptr;
    GameObject* buttonBuyBonus = nullptr;
    GameObject* flashPanelBonus = nullptr;
    GameObject* BonusPicture = nullptr;
    std::string bonusSpriteNow;
    std::string bonusAddName;
    std::string bonusAddDescrip;
    // A double holds whole numbers exactly up to 2^53, about 9.007e15; a larger cost may be
    // rounded to the nearest value it can hold.
    double tempBonusCost = 0.0;
    std::string localName;
    std::string localDesc;

    // Looked up when the component starts.
    AnimationPlayer* ShopPanelObjAnim = nullptr;
    AnimationPlayer* newPanelAnim = nullptr;      // authored
    AnimationPlayer* BonusPictureAnim = nullptr;  // authored
    AnimationPlayer* flashPanelBonusAnim = nullptr;
    AnimationPlayer* flashPanelAnim = nullptr;
    Button* buttonBuyBonusButton = nullptr;
    Button* bonusButtonOneButton = nullptr;
    Button* bonusButtonTwoButton = nullptr;
    Button* bonusButtonThreeButton = nullptr;
    Button* bonusButtonFourButton = nullptr;
    Label* textLvlText = nullptr;
    Label* textCostBonusText = nullptr;
    Label* textNameBonusText = nullptr;
    Label* textDescriptionBonusText = nullptr;
    Label* textDpsText = nullptr;
    Label* textCostText = nullptr;
    Label* textNameText = nullptr;
    Image* imgWindowBonusImage = nullptr;
    Image* imgWindowImage = nullptr;
    Image* bonusButtonOneImage = nullptr;
    Image* bonusButtonTwoImage = nullptr;
    Image* bonusButtonThreeImage = nullptr;
    Image* bonusButtonFourImage = nullptr;

    std::string spriteQuestNonButt;
    NumberFormat nfi;

    void Awake() override;
    void Start() override;
    void Update() override;

    void GetCatsValue();
    void LevelUp();
    // The x10 and Max buttons: up to `most` levels of the chosen cat in one press, each
    // level bought exactly as one LevelUp buys it (price, comparison, price factor, the
    // first purchase's effects), answered by one popup. Returns the levels bought.
    int LevelUpTimes(int most);
    // A bound on one press's levels, so that a price that a save made tiny cannot keep Max
    // buying for ever.
    static constexpr int kMostLevelsAtOnce = 1000;
    // What the chosen cat's next `levels` levels cost together, each paid as LevelUp pays
    // it; and how many of them (at most `most`) the balance pays now.
    double CostOfLevels(int levels) const;
    int AffordableLevels(int most) const;
    void ClickFourBonusButton();
    // The price of bonus 1..4 of the chosen cat (0 for no bonus).
    double BonusPrice(int bonus) const;
    void GetBonusValueFromCats();
    void BuyBonus();
    void CloseBonusPanel();
    void CloseShopPanel();
    void SetActiveMenuFalse();

private:
    void LookUpElements();
    // One level for controlCat, paid as a Buy press pays it; false (and nothing changed)
    // when the balance is short.
    bool PurchaseLevel();
    void SetCatsValue();
    void GetCatsValueStatic();
    void BonusButtonsUpdate();
    void OpenPictureWindow();
    void FillRing(const std::array<GameObject*, 7>& popups);
    void StepRing(int& position);
};
