#pragma once
#include "platform/Component.h"
#include "platform/SoundEffects.h"

// Plays a sound effect each time the object is shown. With `silentFirstTime` its first
// showing makes no sound: the purchase popups are authored shown so that their own start
// hides them before the player sees them.
class PlaySoundOnShow : public Component {
public:
    SoundEffects* effects = nullptr;
    SoundEffect effect = SoundEffect::Purchase;
    bool silentFirstTime = false;

    void OnEnable() override {
        const bool first = !shownBefore_;
        shownBefore_ = true;
        if (first && silentFirstTime) return;
        if (effects) effects->Play(effect);
    }

private:
    bool shownBefore_ = false;
};
