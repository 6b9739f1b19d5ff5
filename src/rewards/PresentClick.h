#pragma once
#include "platform/Component.h"

class GameObject;

// The present icon: pops in, idles until tapped, then opens the present window and leaves.
class PresentClick : public Component {
public:
    GameObject* presentWindow = nullptr;  // the present window

    void OnEnable() override;
    void StartAnimationIdle();
    void ButtonPresentClick();
    void PresentWindClose();
};
