#pragma once
#include "platform/Math.h"

// The part of a drawable of `width` x `height` pixels clear of the device's notch, rounded
// corners and system bars (the page's env(safe-area-inset-*)), in the game's screen pixels:
// x, y of the lower-left corner, width, height.
Rect PageSafeArea(float width, float height);
