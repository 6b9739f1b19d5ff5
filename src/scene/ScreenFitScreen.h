#pragma once

struct ScreenBuild;

// Fitting the screen: the backdrop that reaches every screen's edges (wallpaper, the sky
// scrolling past the windows, the room, the floor below), the safe area for the layers a
// player presses, and the cover that reaches up under a notch. Publishes nothing.
struct ScreenFitScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
