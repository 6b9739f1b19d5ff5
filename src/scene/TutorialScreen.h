#pragma once

struct ScreenBuild;

// The first-run tutorial over the whole screen: two guides with speech bubbles, nine text
// panels and four illustration screens; a tap anywhere advances it. Publishes TutorialRefs.
struct TutorialScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
