#pragma once

struct ScreenBuild;

// The offline-bonus window the loading opens after a while away. Publishes OfflineBonusRefs.
struct OfflineBonusScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
