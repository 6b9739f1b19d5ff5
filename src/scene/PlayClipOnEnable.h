#pragma once
#include <string>

#include "platform/AnimationPlayer.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

// Restarts a clip of the object's AnimationPlayer every time the object is shown, so a reused
// floating label floats again from the start.
class PlayClipOnEnable : public Component {
public:
    std::string clip;

    void OnEnable() override {
        if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play(clip);
    }
};
