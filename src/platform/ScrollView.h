#pragma once
#include "platform/Component.h"

class GameObject;

// A vertical scroll view: `content` moves inside this object's rectangle (which clips it).
// verticalPosition is 1 at the top and 0 at the bottom, as the fitting code expects.
class ScrollView : public Component {
public:
    GameObject* content = nullptr;
    float verticalPosition = 1.0f;
    float wheelStep = 120.0f;  // reference pixels per wheel step

    void Awake() override;
    void LateApply();  // places the content for the current position
    // Scrolls by a distance in reference pixels (positive: content moves up, towards the end).
    void ScrollBy(float pixels);
    float ScrollRange() const;  // how far the content can move, in reference pixels
    void Update() override { LateApply(); }
};
