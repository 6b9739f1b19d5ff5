#pragma once
#include <array>

#include "platform/Component.h"

class Button;
class Cat1;

// Unlocks each list row whose previous cat is bought (rows never lock again).
class ShopPanelButtonsActive : public Component {
public:
    std::array<Button*, 16> allButtonsShop{};
    std::array<Cat1*, 16> allCats{};
    Cat1* controlCat = nullptr;

    void OnEnableTwo();
};
