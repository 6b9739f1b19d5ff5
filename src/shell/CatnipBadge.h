#pragma once
#include "platform/Component.h"

class AhievButtons;
class GameObject;

// The badge on the catnip menu button: shown while a press would buy a catnip row (its taps
// done and the balance above its price), hidden otherwise. Carried by the menu button.
class CatnipBadge : public Component {
public:
    AhievButtons* ladder = nullptr;
    GameObject* badge = nullptr;

    void Update() override;
};
