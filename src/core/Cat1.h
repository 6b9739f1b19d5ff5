#pragma once
#include <string>

#include "platform/Component.h"

// The record of one cat of the roster. It has no behaviour of its own; the shop changes its
// level, price and bonus factors, and the economy core derives its output.
class Cat1 : public Component {
public:
    std::string nameCat, nameCat1, nameCat2, nameCat3, nameCat4, nameCat5, nameCat6, nameCat7, nameCat8, nameCat9,
        nameCat10;
    int levelCat = 0;
    double dpsCat = 0.0;
    double costCat = 0.0;
    int firstBonus = 1;
    int secondBonus = 1;
    int thirdBonus = 1;
    int fourBonus = 0;
    int thirdBonusNeed = 0;
    int fourBonusNeed = 0;
    double costMultipler = 1.0;
    std::string nameOfBonus, descriptionOfBonus;
    // Pictures are file names below content/pictures.
    std::string sprite;
    std::string bonusSprite1, bonusSprite2, bonusSprite3, bonusSprite4;
    std::string lockedBonus1, lockedBonus2, lockedBonus3, lockedBonus4;
    std::string boughtBonus1, boughtBonus2, boughtBonus3;
    double firstBonusCost = 0.0, secondBonusCost = 0.0, thirdBonusCost = 0.0, fourBonusCost = 0.0;
    std::string bonusPicture;
    std::string CatWalkPic;
    float speedWalkerCat = 0.0f;
    std::string spritePortrait;
    std::string boughtBonus4;
    double dpsCatAfterBonuses = 0.0;
    std::string bonusNonButt1, bonusNonButt2, bonusNonButt3;

    // The factor each upgrade holds once bought (1, 1, 1 and 0 before): a bonus counts as
    // bought when its field holds this value.
    static constexpr int kFirstBonusBought = 2;
    static constexpr int kSecondBonusBought = 10;
    static constexpr int kThirdBonusBought = 10;
    static constexpr int kFourBonusBought = 1;

    // dpsCat x firstBonus x secondBonus x thirdBonus x levelCat, left to right in doubles.
    double Output() const {
        double v = dpsCat * static_cast<double>(firstBonus);
        v = v * static_cast<double>(secondBonus);
        v = v * static_cast<double>(thirdBonus);
        return v * static_cast<double>(levelCat);
    }
};
