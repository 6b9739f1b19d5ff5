#pragma once
#include <array>

#include "platform/Component.h"

class ShopButtons;

// Refreshes every row of the shop list on request.
class ShopPanelButUpdate : public Component {
public:
    // Button1 ... Button16, in roster order.
    std::array<ShopButtons*, 16> Button{};

    void OnClickUpdate();
};
