#pragma once
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

class Button;
class GameObject;
class Scene;
class ScrollView;

// Where pointer input goes on a scene: hit testing, and the delivery of presses, releases,
// drags and wheel steps to buttons and scroll views. A release clicks the button it was
// pressed on if it is still there and drawn; a press that moves far enough over a scroll
// view drags the view instead. The scene owns it and hands it each frame's events.
class PointerRouter {
public:
    explicit PointerRouter(const Scene& scene) : scene_(scene) {}
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // The button a press at `point` (reference pixels) reaches, or nullptr: the topmost
    // drawn pointer target under the point, then its nearest Button up the tree.
    Button* HitTest(Vec2 point) const;
    ScrollView* ScrollViewAt(Vec2 point) const;

    // Delivers the queued events in order, leaving the queue empty; presses a click queues
    // wait for the next call.
    void Deliver(std::vector<PointerEvent>& queued);
    // Lets go of a pressed button or dragged view whose object has been destroyed.
    void ForgetDestroyed();

private:
    // The last-drawn pointer target under `point` (optionally counting scroll views too).
    const GameObject* TopmostTargetAt(Vec2 point, bool withScrollViews) const;

    const Scene& scene_;
    std::vector<PointerEvent> events_;  // the events being delivered, in a kept buffer
    // Pointer press in progress.
    Button* pressedButton_ = nullptr;
    ScrollView* dragScroll_ = nullptr;
    Vec2 pressPosition_{};
    Vec2 lastPointer_{};
    bool dragging_ = false;
};
