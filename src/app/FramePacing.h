#pragma once
#include <chrono>

// The desktop draws at most 60 frames a second, the refresh rate of common displays, and
// slower when the game asks for fewer: a request for more (the game asks for 300) never turns
// the frame loop into a busy loop. `targetFrameRate` 0 or less means no request.
inline std::chrono::microseconds FrameInterval(int targetFrameRate) {
    constexpr int kMaxFramesPerSecond = 60;
    const int rate = targetFrameRate > 0 && targetFrameRate < kMaxFramesPerSecond ? targetFrameRate
                                                                                 : kMaxFramesPerSecond;
    return std::chrono::microseconds(1000000 / rate);
}
