#pragma once

struct ScreenBuild;

// The present icon (in the HUD, every three minutes), the present window and the rating
// window (in the overlay), and the scheduler behind them. Publishes PresentsRefs.
struct PresentsScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
