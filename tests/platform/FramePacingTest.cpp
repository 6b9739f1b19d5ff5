#include <gtest/gtest.h>

#include "platform/FrameLoop.h"

// The game asks for 300 frames a second at every start: the desktop loop still sleeps out
// a 60th of a second per frame rather than spinning.
TEST(FramePacingTest, AskingForMoreThanTheDisplayShowsNeverShortensTheFrame) {
    struct Case {
        int asked;
        long long micros;
    } cases[] = {{300, 16666}, {60, 16666}, {0, 16666}, {-1, 16666}, {30, 33333}, {1, 1000000}};
    for (const auto& c : cases) EXPECT_EQ(FrameInterval(c.asked).count(), c.micros) << c.asked;
}
