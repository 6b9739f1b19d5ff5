#include "platform/sdl/Letterbox.h"

#include <algorithm>

Letterbox Letterbox::Fit(float outputWidth, float outputHeight) {
    Letterbox box;
    box.outputWidth = std::max(outputWidth, 1.0f);
    box.outputHeight = std::max(outputHeight, 1.0f);
    box.scale = std::min(box.outputWidth / kReferenceWidth, box.outputHeight / kReferenceHeight);
    box.offsetX = (box.outputWidth - kReferenceWidth * box.scale) * 0.5f;
    box.offsetY = (box.outputHeight - kReferenceHeight * box.scale) * 0.5f;
    return box;
}

Vec2 Letterbox::ToReference(Vec2 output) const {
    return {(output.x - offsetX) / scale, kReferenceHeight - (output.y - offsetY) / scale};
}

Vec2 Letterbox::ToOutput(Vec2 reference) const {
    return {offsetX + reference.x * scale, offsetY + (kReferenceHeight - reference.y) * scale};
}

Rect Letterbox::ToOutputRect(const Rect& r) const {
    return {offsetX + r.x * scale, offsetY + (kReferenceHeight - (r.y + r.h)) * scale, r.w * scale,
            r.h * scale};
}
