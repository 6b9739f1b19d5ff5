/*
 * Turns queued pointer events into button clicks and scroll movement. Each press, release or wheel
 * step is hit tested against the scene, then the search climbs from the topmost target to the
 * nearest ancestor with the wanted component. The button and view found at the press are kept
 * between calls until the release, so one gesture can span several frames.
 */
#include "platform/PointerRouter.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

namespace {
// A press that moves further than this (reference pixels) over a scroll view drags it.
constexpr float kDragThreshold = 14.0f;

bool IsPointerTarget(const GameObject& o) {
    if (o.GetComponent<Button>()) return true;
    if (auto* image = o.GetComponent<Image>()) return image->blocksPointer;
    return false;
}

// Clips of ancestors apply, but an object's own clip does not limit itself. One drawsBeyondCanvas
// anywhere up the chain lifts the canvas limit, though not the clips.
bool InsideClips(const GameObject& o, Vec2 p) {
    bool beyondCanvas = false;
    for (const GameObject* a = &o; a; a = a->parent()) {
        beyondCanvas = beyondCanvas || a->drawsBeyondCanvas;
        if (a != &o && a->clipsChildren && !a->ScreenRect().Contains(p)) return false;
    }
    // What is drawn only on the canvas is pressed only there.
    return beyondCanvas || o.scene().root().ScreenRect().Contains(p);
}
}  // namespace

// Later visits overwrite earlier ones, so the last match in ForEachObject's order wins.
const GameObject* PointerRouter::TopmostTargetAt(Vec2 point, bool withScrollViews) const {
    const GameObject* top = nullptr;
    scene_.ForEachObject([&](GameObject& o) {
        const bool target = IsPointerTarget(o) || (withScrollViews && o.GetComponent<ScrollView>());
        if (!target || !scene_.IsDrawn(o)) return;
        if (o.ScreenRect().Contains(point) && InsideClips(o, point)) top = &o;
    });
    return top;
}

// An image that blocks the pointer and has no Button above it yields nullptr, even with a button
// beneath it.
Button* PointerRouter::HitTest(Vec2 point) const {
    for (const GameObject* o = TopmostTargetAt(point, false); o; o = o->parent())
        if (auto* button = o->GetComponent<Button>()) return button;
    return nullptr;
}

ScrollView* PointerRouter::ScrollViewAt(Vec2 point) const {
    for (const GameObject* o = TopmostTargetAt(point, true); o; o = o->parent())
        if (auto* view = o->GetComponent<ScrollView>()) return view;
    return nullptr;
}

// Reads through the kept pointers, so it must run before destroyed objects are freed.
void PointerRouter::ForgetDestroyed() {
    if (pressedButton_ && pressedButton_->gameObject().destroyed()) pressedButton_ = nullptr;
    if (dragScroll_ && dragScroll_->gameObject().destroyed()) dragScroll_ = nullptr;
}

void PointerRouter::Deliver(std::vector<PointerEvent>& queued) {
    events_.clear();
    events_.swap(queued);  // presses queued by a click go to the next frame
    for (const auto& e : events_) {
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                pressedButton_ = HitTest(e.position);
                if (pressedButton_) pressedButton_->pressed = true;
                dragScroll_ = ScrollViewAt(e.position);
                pressPosition_ = lastPointer_ = e.position;
                dragging_ = false;
                break;
            case PointerEvent::Kind::Move:
                // Only vertical travel counts: pressed at y 100, a move to 114 is still a press,
                // 115 a drag. Dropping the button here keeps the release from clicking it.
                if (dragScroll_ && !dragging_ && std::fabs(e.position.y - pressPosition_.y) > kDragThreshold) {
                    dragging_ = true;
                    if (pressedButton_) pressedButton_->pressed = false;
                    pressedButton_ = nullptr;
                }
                // Measured from the previous event, not the press: moves 100, 110, 116 scroll by
                // 6.
                if (dragging_ && dragScroll_) dragScroll_->ScrollBy(e.position.y - lastPointer_.y);
                lastPointer_ = e.position;
                break;
            case PointerEvent::Kind::Up: {
                Button* pressed = pressedButton_;
                pressedButton_ = nullptr;
                if (pressed) pressed->pressed = false;
                if (pressed && !dragging_ && HitTest(e.position) == pressed && scene_.IsDrawn(pressed->gameObject()))
                    pressed->Click();
                dragScroll_ = nullptr;
                dragging_ = false;
                break;
            }
            case PointerEvent::Kind::Wheel:
                if (auto* view = ScrollViewAt(e.position)) view->ScrollBy(-e.wheel * view->wheelStep);
                break;
        }
    }
}
