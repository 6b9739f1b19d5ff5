#include "platform/LayoutRect.h"

ResolvedLayout RootLayout(Vec2 canvas) {
    ResolvedLayout root;
    root.local = {0, 0, canvas.x, canvas.y};
    root.localPivot = root.local.Center();
    return root;
}

ResolvedLayout ResolveChildLayout(const ResolvedLayout& parent, const LayoutRect& c) {
    const Rect& p = parent.local;
    const float ax0 = p.x + p.w * c.minAnchor.x, ay0 = p.y + p.h * c.minAnchor.y;
    const float ax1 = p.x + p.w * c.maxAnchor.x, ay1 = p.y + p.h * c.maxAnchor.y;
    const float w = (ax1 - ax0) + c.size.x;
    const float h = (ay1 - ay0) + c.size.y;
    const float refX = ax0 + (ax1 - ax0) * c.pivot.x;
    const float refY = ay0 + (ay1 - ay0) * c.pivot.y;
    const float px = refX + c.localPosition.x + c.animOffset.x;
    const float py = refY + c.localPosition.y + c.animOffset.y;

    ResolvedLayout r;
    r.local = {px - w * c.pivot.x, py - h * c.pivot.y, w, h};
    r.localPivot = {px, py};
    // Scaling about the pivot: screen = parentOffset + parentScale * (pivot + k * (q - pivot)).
    r.scale = {parent.scale.x * c.scale.x, parent.scale.y * c.scale.y};
    r.offset = {parent.offset.x + parent.scale.x * px * (1.0f - c.scale.x),
                parent.offset.y + parent.scale.y * py * (1.0f - c.scale.y)};
    return r;
}
