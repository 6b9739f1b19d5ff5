#pragma once

struct ScreenBuild;

// The language button on the HUD, the language cycle and the font swap. Publishes
// LanguageRefs.
struct LanguageScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
