#include "platform/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
}  // namespace

// Pause and quit come from the window's own events on the desktop.
void RunFrameLoop(FrameLoopCalls calls) {
    auto last = Clock::now();
    for (;;) {
        const auto start = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(start - last).count(), kMaxFrameSeconds);
        last = start;
        if (!calls.frame(dt)) return;
        // Vsync may not hold the loop back (Xvfb has none): sleep out the rest of the frame.
        const auto interval = FrameInterval(calls.targetFrameRate ? calls.targetFrameRate() : 0);
        const auto spent = Clock::now() - start;
        if (spent < interval) std::this_thread::sleep_for(interval - spent);
    }
}
