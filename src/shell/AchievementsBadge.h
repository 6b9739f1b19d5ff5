#pragma once
#include <array>

#include "platform/Component.h"

class Cat1;
class Clicker;
class GameObject;
class Label;
class RealAchievHolder;

// The badge on the achievements menu button: how many achievements wait to be claimed, in
// plain digits, hidden while none does. Carried by the menu button, so it follows the game
// every frame whether the panel is open or not.
class AchievementsBadge : public Component {
public:
    RealAchievHolder* holder = nullptr;
    Clicker* clicker = nullptr;
    std::array<Cat1*, 16> cats{};
    GameObject* badge = nullptr;
    Label* count = nullptr;

    void Update() override;

private:
    int shown_ = -1;
};
