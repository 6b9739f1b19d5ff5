#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/SoundEffects.h"

// Plays a sound effect each time the object itself is shown. A window opening with the
// object still up inside it is no new showing, and neither is the authored one: the
// purchase popups are authored shown, so that their own start hides them.
class PlaySoundOnShow : public Component {
public:
    SoundEffects* effects = nullptr;
    SoundEffect effect = SoundEffect::Purchase;
    // Up already while something above it is hidden; the screen sets it for an object
    // authored shown.
    bool upBefore = false;

    void OnEnable() override {
        if (upBefore) {
            upBefore = false;
            return;
        }
        if (effects) effects->Play(effect);
    }
    void OnDisable() override { upBefore = gameObject().activeSelf(); }
};
