#pragma once
#include <array>

#include "platform/Component.h"

// The claimed flags of the forty-six achievements, kept on an object of their own that the
// rows and the save refer to. 1 means claimed, any other value not claimed.
class RealAchievHolder : public Component {
public:
    static constexpr int kAchievements = 46;

    // getAchiev1 ... getAchiev46: the flag of achievement n is getAchiev[n - 1]. A new game
    // starts with none claimed; only loading ever writes a flag back to 0.
    std::array<int, kAchievements> getAchiev{};
};
