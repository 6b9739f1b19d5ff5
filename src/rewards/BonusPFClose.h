#pragma once
#include "platform/Component.h"

class GameObject;

// Hides a window at the end of its closing clip (the pot window, the ad-not-ready window).
class BonusPFClose : public Component {
public:
    GameObject* bonusGetPotPF = nullptr;
    void PotOfPFClose2();
};
