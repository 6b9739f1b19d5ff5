#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

struct LayoutRect;

// Fits its object into the device's safe area (clear of notches, rounded corners and
// system bars), once, when it is created: the anchors become the safe area's corners as
// fractions of the screen. An empty screen or safe area keeps the authored anchors.
class SafeArea : public Component {
public:
    LayoutRect* rectTransform = nullptr;
    Rect safeArea;  // screen pixels: x, y of the lower-left corner, width, height
    Vec2 minAnchor{0, 0};
    Vec2 maxAnchor{1, 1};

    void Awake() override;
};
