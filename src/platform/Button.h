#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

// A pressable control. A press that reaches it (see Scene::HitTest) runs its operations in
// the order they were bound, but only while it is interactable.
class Button : public Component {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    // Tints the drawing applies to the object's own image.
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.72f, 0.72f, 0.72f, 0.75f};
    bool pressed = false;  // while a pointer holds it down

    void Click() {
        if (!interactable) return;
        // Copy: an operation may rebind the button.
        auto calls = onClick;
        for (auto& call : calls) call();
    }
    Color CurrentTint() const {
        if (!interactable) return disabledTint;
        return pressed ? pressedTint : normalTint;
    }
};
