#pragma once

struct ScreenBuild;

// The advertising: the ad manager on the economy core, the interstitial, the diagnostic
// card and the overlay on which the local stand-in plays its videos. Publishes AdsRefs.
struct AdsScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
