#pragma once
#include "platform/Component.h"

struct LayoutRect;

// Fits the cat window to the screen's aspect ratio when it starts.
class NewShopWindow : public Component {
public:
    LayoutRect* thisPanelRT = nullptr;
    float aspectCam = 0.0f;

    void Start() override;
};
