#pragma once

struct ScreenBuild;

// The sound effects: the component the backend plays them from, and what asks for each one
// (a tap of the big cat, the "Purchased!" popups of the cat window and the catnip ladder, a
// claimed achievement, the currency-gain effect of every paid reward). Publishes SoundRefs.
struct SoundScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
