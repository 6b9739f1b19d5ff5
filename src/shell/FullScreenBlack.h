#pragma once
#include "platform/Component.h"

// Stretches a cover upward, half its parent's height past the parent's top edge, once,
// when it is created; its lower-left anchor stays as authored. A cover inside a panel
// fitted to the safe area so still reaches under a notch.
class FullScreenBlack : public Component {
public:
    void Awake() override;
};
