#pragma once

struct ScreenBuild;

// The catnip panel's content: the ladder's seven rows in a scroll view, their buy buttons,
// flashes and the three rings of popups. Publishes CatnipRefs.
struct CatnipScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
