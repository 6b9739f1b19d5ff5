#pragma once
#include <chrono>
#include <functional>
#include <string>

// Who drives the interactive frames. On the desktop a loop of our own runs them until the
// window closes, then returns. In the browser the page asks for each frame (no blocking
// loop, so no Asyncify) and RunFrameLoop never returns: whatever the calls use must live
// on the heap, held by the calls themselves.
struct FrameLoopCalls {
    // One frame of `seconds` real time (already capped); false ends the loop.
    std::function<bool(double seconds)> frame;
    // The page was hidden (true) or shown again (false); the browser only.
    std::function<void(bool paused)> pause;
    // The page is going away; the browser only.
    std::function<void()> quit;
    // A JSON answer about the object of that name (where it is on the page, what its label
    // says), for the browser test, which finds buttons and reads labels this way.
    std::function<std::string(const std::string& name)> inspect;
    // The code of the language the game is shown in ("en", "ja"), for the page's own
    // language; the browser only.
    std::function<std::string()> languageCode;
    // The frame rate the game asks for (0: none); the desktop only.
    std::function<int()> targetFrameRate;
};

// How long a desktop frame lasts at least. The desktop draws at most 60 frames a second, the
// refresh rate of common displays, and slower when the game asks for fewer: a request for
// more (the game asks for 300) never turns the frame loop into a busy loop.
inline std::chrono::microseconds FrameInterval(int targetFrameRate) {
    constexpr int kMaxFramesPerSecond = 60;
    const int rate =
        targetFrameRate > 0 && targetFrameRate < kMaxFramesPerSecond ? targetFrameRate : kMaxFramesPerSecond;
    return std::chrono::microseconds(1000000 / rate);
}

// A frame lasts at most this long, however long the program was held up.
inline constexpr double kMaxFrameSeconds = 0.1;

void RunFrameLoop(FrameLoopCalls calls);
