#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/NumberFormat.h"

class Button;
class GameObject;
class Label;
class ShopButtons;

// The price of a shop row's next level, beside its output: shown while the row can be
// pressed (the cat to buy next included, its name still "???"), in the display number
// format, and in a softer colour while the balance does not pay it. It follows every
// purchase at once, not only the list's refreshes.
class ShopRowPrice : public Component {
public:
    ShopButtons* row = nullptr;
    Button* rowButton = nullptr;
    Label* price = nullptr;
    GameObject* coin = nullptr;  // the coin before the amount
    Color affordableColor;
    Color shortColor;

    void Awake() override;
    void Update() override;

private:
    NumberFormat nfi_;
    double shownCost_ = -1.0;
};
