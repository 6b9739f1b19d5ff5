#pragma once
#include "platform/Component.h"

class AnimationPlayer;
class GameObject;

// Press on a bonus button of the cat window; the button's name is the bonus number.
class BonusShopOpen : public Component {
public:
    GameObject* newPanel = nullptr;
    AnimationPlayer* anim = nullptr;

    void Start() override;
    void OnClick();
};
