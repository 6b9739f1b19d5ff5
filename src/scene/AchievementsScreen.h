#pragma once

struct ScreenBuild;

// The achievements panel's content: the all-achievements row with its counter and button
// on top, the forty-five rows in the scroll view "AchievementList" below it, and the
// holder of the claimed flags. Publishes AchievementsRefs.
struct AchievementsScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
