#pragma once

struct ScreenBuild;

// The save object. It must stay the last object of the logic layer: it restores the saved
// game when it is created, after every other component has been. Publishes PersistenceRefs;
// the other pieces wire themselves into the save component.
struct PersistenceScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
