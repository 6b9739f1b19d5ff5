#pragma once
#include "platform/Component.h"

class GameObject;
class ScrollView;
struct LayoutRect;

// Fits the shop list to the aspect ratio, and shows the down arrow until the list is
// scrolled to its bottom.
class ScrollDownSc : public Component {
public:
    ScrollView* scroll = nullptr;
    GameObject* arrow = nullptr;
    LayoutRect* shopPanelRT = nullptr;
    float POSITION = 0.0f;
    float aspectCam = 0.0f;

    // Scroll positions at or below this count as the bottom of the list.
    static constexpr float kBottom = 0.008747936f;

    void Start() override;
    void Update() override;
};
