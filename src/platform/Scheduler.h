#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

class Component;

// What waits on the game clock: the components' routines and their delayed and repeating
// calls (Invoke, InvokeRepeating). The scene owns it and runs the routines, then the calls,
// once a frame with its clock; a routine or a call that is due runs at most once a frame.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Takes a routine whose first step has run. One already finished is dropped (its error
    // thrown on); so is one whose owner `ownerAsleep` (its first step may have hidden it).
    void AddRoutine(Component* owner, Routine routine, double now, bool ownerAsleep);
    void StopRoutines(Component* owner);
    void RunRoutines(double now);

    // `period` <= 0: once. An empty tag cancels all of the owner's calls.
    void AddTimer(Component* owner, std::function<void()> call, double dueAt, double period, std::string tag);
    void CancelTimers(Component* owner, const std::string& tag);
    void RunTimers(double now);

private:
    struct ActiveRoutine {
        Component* owner;
        Routine::Handle handle;
        double resumeAt;
    };
    struct Timer {
        Component* owner;
        std::function<void()> call;
        double dueAt;
        double period;  // <= 0: once
        std::string tag;
        bool cancelled = false;
    };

    std::vector<ActiveRoutine> routines_;
    // The routine being resumed, and whether its own step stopped it: it cannot be destroyed
    // while it runs, so it is destroyed once the step has reached its wait.
    Routine::Handle resuming_{};
    bool resumingStopped_ = false;
    std::vector<Timer> timers_;
};
