/*
 * Converts the page's safe-area insets from CSS pixels to drawable pixels and returns the
 * rectangle they leave, measured from the lower-left corner.
 */
#include "platform/web/PageSafeArea.h"

#include <algorithm>

extern "C" void PurrfluxSafeAreaInsets(float* topRightBottomLeft);  // Page.lib.js, CSS pixels
extern "C" float PurrfluxCanvasCssWidth();                          // Page.lib.js

Rect PageSafeArea(float width, float height) {
    float inset[4] = {0, 0, 0, 0};
    PurrfluxSafeAreaInsets(inset);
    const float css = PurrfluxCanvasCssWidth();
    // A 1170-pixel drawable on a canvas 390 CSS pixels wide gives 3, so an inset of 47 becomes
    // 141.
    const float scale = css > 0 ? width / css : 1.0f;
    const float top = inset[0] * scale, right = inset[1] * scale, bottom = inset[2] * scale, left = inset[3] * scale;
    // Insets that leave nothing (a broken value) are not applied.
    if (left + right >= width || top + bottom >= height) return Rect{0, 0, width, height};
    return Rect{left, bottom, std::max(0.0f, width - left - right), std::max(0.0f, height - top - bottom)};
}
