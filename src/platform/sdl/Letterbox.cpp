/*
 * Computes one uniform scale and two offsets that centre the canvas in the output, then uses them
 * to convert points and rectangles both ways, flipping y. Sizes are kept positive so that no
 * division is by zero.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

Letterbox Letterbox::Fit(float outputWidth, float outputHeight, Vec2 canvas) {
    Letterbox box;
    box.outputWidth = std::max(outputWidth, 1.0f);
    box.outputHeight = std::max(outputHeight, 1.0f);
    box.canvasWidth = canvas.x > 0.0f ? canvas.x : kReferenceWidth;
    box.canvasHeight = canvas.y > 0.0f ? canvas.y : kReferenceHeight;
    // The tighter side decides: a 720 by 1280 canvas in a 1000 by 1280 output gets scale 1 and
    // offsetX 140.
    box.scale = std::min(box.outputWidth / box.canvasWidth, box.outputHeight / box.canvasHeight);
    box.offsetX = (box.outputWidth - box.canvasWidth * box.scale) * 0.5f;
    box.offsetY = (box.outputHeight - box.canvasHeight * box.scale) * 0.5f;
    return box;
}

Vec2 Letterbox::ToReference(Vec2 output) const {
    return {(output.x - offsetX) / scale, canvasHeight - (output.y - offsetY) / scale};
}

Vec2 Letterbox::ToOutput(Vec2 reference) const {
    return {offsetX + reference.x * scale, offsetY + (canvasHeight - reference.y) * scale};
}

Rect Letterbox::ToOutputRect(const Rect& r) const {
    // With y flipped, the top edge r.y + r.h gives the output y.
    return {offsetX + r.x * scale, offsetY + (canvasHeight - (r.y + r.h)) * scale, r.w * scale, r.h * scale};
}
