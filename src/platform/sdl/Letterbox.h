#pragma once
#include "platform/Math.h"

// How the 720x1280 reference screen sits in an output of any size: scaled uniformly to
// fit, centred, with bars on the two spare sides. Output pixels have y growing down;
// reference points have y growing up from the bottom edge.
struct Letterbox {
    float outputWidth = kReferenceWidth;
    float outputHeight = kReferenceHeight;
    float scale = 1.0f;    // output pixels per reference pixel
    float offsetX = 0.0f;  // left edge of the reference screen, output pixels
    float offsetY = 0.0f;  // top edge of the reference screen, output pixels

    static Letterbox Fit(float outputWidth, float outputHeight);

    // An output pixel position (y down) to a reference point (y up).
    Vec2 ToReference(Vec2 output) const;
    // A reference point (y up) to an output pixel position (y down).
    Vec2 ToOutput(Vec2 reference) const;
    // A reference rectangle to output pixels: x, y of the top-left corner, width, height.
    Rect ToOutputRect(const Rect& reference) const;
    // The part of the output the reference screen covers (top-left origin).
    Rect Viewport() const { return {offsetX, offsetY, kReferenceWidth * scale, kReferenceHeight * scale}; }
};
