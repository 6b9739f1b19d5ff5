#pragma once
#include "platform/Math.h"

// How the canvas (720 units wide, 1280 to 1800 tall) sits in an output of any size: scaled
// uniformly to fit and centred. Within the range of screen shapes the canvas follows, it
// covers the output exactly; beyond it the spare sides show what is drawn beyond the
// canvas (the backdrop). Output pixels have y growing down; canvas points have y growing up
// from the bottom edge.
struct Letterbox {
    float outputWidth = kReferenceWidth;
    float outputHeight = kReferenceHeight;
    float canvasWidth = kReferenceWidth;
    float canvasHeight = kReferenceHeight;
    float scale = 1.0f;    // output pixels per canvas unit
    float offsetX = 0.0f;  // left edge of the canvas, output pixels
    float offsetY = 0.0f;  // top edge of the canvas, output pixels

    static Letterbox Fit(float outputWidth, float outputHeight, Vec2 canvas);

    // An output pixel position (y down) to a canvas point (y up).
    Vec2 ToReference(Vec2 output) const;
    // A canvas point (y up) to an output pixel position (y down).
    Vec2 ToOutput(Vec2 reference) const;
    // A canvas rectangle to output pixels: x, y of the top-left corner, width, height.
    Rect ToOutputRect(const Rect& reference) const;
    // The part of the output the canvas covers (top-left origin).
    Rect Viewport() const { return {offsetX, offsetY, canvasWidth * scale, canvasHeight * scale}; }
    // The whole output (top-left origin).
    Rect Output() const { return {0.0f, 0.0f, outputWidth, outputHeight}; }
};
