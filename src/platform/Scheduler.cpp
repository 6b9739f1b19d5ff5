/*
 * Keeps suspended routines and timed calls in two lists and runs those that have come due.
 * Stopping or cancelling only blanks a handle or sets a flag, and the entries are erased at the
 * end of a run, so code called from the loops can add and stop entries without shifting the
 * indices in use.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace {
// Waits are compared with a little slack so that six frames of 1/60 s make 0.1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

void Scheduler::AddRoutine(Component* owner, Routine routine, double now, bool ownerAsleep) {
    // Release hands over the coroutine, so each way out of here must either destroy it or store
    // it.
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (h.done()) {
        // Taken out first, because destroy() frees the promise that holds the error.
        auto error = h.promise().error;
        h.destroy();
        if (error) std::rethrow_exception(error);
        return;
    }
    // A routine whose object is not active stops with its object, like every other routine
    // of that object.
    if (ownerAsleep) {
        h.destroy();
        return;
    }
    routines_.push_back({owner, h, now + h.promise().waitSeconds});
}

void Scheduler::StopRoutines(Component* owner) {
    for (auto& r : routines_) {
        if (r.owner == owner && r.handle) {
            if (r.handle == resuming_)
                resumingStopped_ = true;  // destroyed after its step
            else
                r.handle.destroy();
            r.handle = {};
        }
    }
}

void Scheduler::RunRoutines(double now) {
    // Routines added during the pass wait for the next one.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle) continue;
        if (now + kTimeSlack < routines_[i].resumeAt) continue;
        // A copy is needed, since StopRoutines may blank the entry while the routine runs.
        Routine::Handle h = routines_[i].handle;
        resuming_ = h;
        resumingStopped_ = false;
        h.resume();
        resuming_ = {};
        // The vector may have grown while the routine ran; index again.
        if (resumingStopped_) {  // its own step stopped it (hid its object, say)
            auto error = h.promise().error;
            h.destroy();
            if (error) std::rethrow_exception(error);
            continue;
        }
        if (h.done()) {
            auto error = h.promise().error;
            h.destroy();
            routines_[i].handle = {};
            if (error) std::rethrow_exception(error);
        } else {
            // Counted from now, not from the old due time, so late frames add up: a 0.1 s wait
            // resumed at 0.12 is next due at 0.22.
            routines_[i].resumeAt = now + h.promise().waitSeconds;
        }
    }
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](const ActiveRoutine& r) { return !r.handle; }),
        routines_.end());
}

void Scheduler::AddTimer(Component* owner, std::function<void()> call, double dueAt, double period, std::string tag) {
    timers_.push_back({owner, std::move(call), dueAt, period, std::move(tag)});
}

void Scheduler::CancelTimers(Component* owner, const std::string& tag) {
    for (auto& t : timers_)
        if (t.owner == owner && (tag.empty() || t.tag == tag)) t.cancelled = true;
}

void Scheduler::RunTimers(double now) {
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (timers_[i].cancelled) continue;
        // Only destruction is checked; calls go on while the owner's object is inactive.
        if (timers_[i].owner->gameObject().destroyed()) {
            timers_[i].cancelled = true;
            continue;
        }
        if (now + kTimeSlack < timers_[i].dueAt) continue;
        // Copied because the call may add a timer, which can reallocate timers_ and move the
        // stored function while it runs.
        auto call = timers_[i].call;
        if (timers_[i].period > 0.0) {
            // Stepping from the due time keeps the beat. With a period of 1, due at 5 and now 7.5,
            // it is due at 6, then 7, then 8, catching up by one call a frame.
            timers_[i].dueAt += timers_[i].period;
        } else {
            timers_[i].cancelled = true;
        }
        call();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.cancelled; }),
                  timers_.end());
}
