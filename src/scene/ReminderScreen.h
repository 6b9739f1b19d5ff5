#pragma once

struct ScreenBuild;

// The return reminders: one object without visuals in the logic layer. Publishes
// ReminderRefs.
struct ReminderScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
