#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

// An on/off switch. Pressing its object (which carries a Button wired by the screen)
// flips it; switching it by code also reports the change.
class Toggle : public Component {
public:
    bool isOn = false;
    std::vector<std::function<void(bool)>> onValueChanged;

    void SetIsOn(bool on) {
        if (on == isOn) return;
        isOn = on;
        auto calls = onValueChanged;
        for (auto& call : calls) call(isOn);
    }
    void Flip() { SetIsOn(!isOn); }
};
