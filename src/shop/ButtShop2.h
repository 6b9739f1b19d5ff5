#pragma once
#include "platform/Component.h"

class AnimationPlayer;
class GameObject;

// Press on a shop list row: chooses the row's cat (the row's name) and opens the cat window.
class ButtShop2 : public Component {
public:
    GameObject* shoppanel = nullptr;
    AnimationPlayer* anim = nullptr;

    void OnClick();
};
