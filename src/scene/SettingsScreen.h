#pragma once

struct ScreenBuild;

// The settings: the gear under the top bar, the settings window with its switches, language
// list, rate button and the saved game's export, import and new game, and the two windows
// that ask before the game is replaced. Publishes SettingsRefs.
struct SettingsScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
