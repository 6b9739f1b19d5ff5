#pragma once

struct ScreenBuild;

// The main screen's economy: room, roster, economy core, balance and income, big button,
// music. Publishes EconomyRefs.
struct EconomyScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
