#pragma once
#include <vector>

#include "platform/Math.h"

// Input gathered by the backend (or a script) and consumed by the next frame.
// Positions are in reference pixels, y up.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };
    Kind kind;
    Vec2 position;
    float wheel = 0.0f;  // wheel steps, positive = content moves down (scroll towards the top)
};

class Input {
public:
    void QueuePointer(PointerEvent e) { pending_.push_back(e); }
    void QueueBackKey() { pendingBack_ = true; }

    // True during the frame that follows a back key press.
    bool BackKeyDown() const { return backDown_; }

private:
    friend class Scene;
    std::vector<PointerEvent> pending_;
    bool pendingBack_ = false;
    bool backDown_ = false;
};
