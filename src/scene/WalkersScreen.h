#pragma once

struct ScreenBuild;

// The walking cats: nine walker slots on the floor of the world layer, the area at the
// left that ends each walk, and the spawner in the logic layer. Publishes WalkersRefs.
struct WalkersScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
