/*
 * Passes routines and timers on to the scene with `this` as their owner, so the cancelling calls
 * reach only this component's own. The scene is found through `owner_`, so none of these may be
 * called before the component is attached to an object.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

Scene& Component::scene() const { return owner_->scene(); }

void Component::StartCoroutine(Routine routine) { scene().AddRoutine(this, std::move(routine)); }

void Component::StopAllCoroutines() { scene().StopRoutines(this); }

void Component::Invoke(std::function<void()> call, double delaySeconds, std::string tag) {
    // A period of 0 marks a call that does not repeat.
    scene().AddTimer(this, std::move(call), delaySeconds, 0.0, std::move(tag));
}

void Component::InvokeRepeating(std::function<void()> call, double delaySeconds, double periodSeconds,
                                std::string tag) {
    scene().AddTimer(this, std::move(call), delaySeconds, periodSeconds, std::move(tag));
}

void Component::CancelInvoke(const std::string& tag) { scene().CancelTimers(this, tag); }
