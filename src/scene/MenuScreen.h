#pragma once

struct ScreenBuild;

// The main menu: the four panels (cats, achievements, catnip, bonus shop) with their cards,
// titles and close controls, and the menu bar that opens them. Publishes MenuRefs; each
// panel's content is authored by its own piece inside `MenuRefs::panelBodies`.
struct MenuScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
