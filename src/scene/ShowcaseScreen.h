#pragma once

struct ScreenBuild;

// The picture window (cats' secret pictures and the all-achievements picture), full screen
// over everything. Publishes ShowcaseRefs.
struct ShowcaseScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
