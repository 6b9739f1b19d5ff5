#pragma once
#include "platform/Math.h"

// Placement of an object inside its parent's rectangle, in reference pixels (y up).
// Anchors are fractions of the parent's size; `size` is added to the span between the
// anchors (so with equal anchors it is the plain size); `localPosition` moves the pivot
// away from the point the anchors and pivot select.
struct LayoutRect {
    Vec2 minAnchor{0.5f, 0.5f};
    Vec2 maxAnchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100.0f, 100.0f};
    Vec2 localPosition{0.0f, 0.0f};
    float localZ = 0.0f;          // kept for completeness; drawing order is tree order
    Vec2 scale{1.0f, 1.0f};       // visual scale around the pivot, inherited by children
    Vec2 animOffset{0.0f, 0.0f};  // extra offset driven by clips, in reference pixels

    // Convenience builders for authoring.
    static LayoutRect Fill() {
        LayoutRect r;
        r.minAnchor = {0, 0};
        r.maxAnchor = {1, 1};
        r.size = {0, 0};
        return r;
    }
    static LayoutRect At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        LayoutRect r;
        r.minAnchor = anchor;
        r.maxAnchor = anchor;
        r.localPosition = position;
        r.size = size;
        r.pivot = pivot;
        return r;
    }
};

// The result of laying an object out: its rectangle in the layout space shared with its
// parent, and the affine map (offset + per-axis scale) from that space to the screen.
struct ResolvedLayout {
    Rect local;         // unscaled rectangle
    Vec2 offset{0, 0};  // screen = offset + scale * local
    Vec2 scale{1, 1};
    Vec2 localPivot{0, 0};  // pivot point in layout space

    Rect Screen() const {
        return {offset.x + scale.x * local.x, offset.y + scale.y * local.y, scale.x * local.w, scale.y * local.h};
    }
    Vec2 ScreenPivot() const { return {offset.x + scale.x * localPivot.x, offset.y + scale.y * localPivot.y}; }
};

// Lays out one child inside its parent's resolved layout. Inline: layouts are worked out
// from the root down every time they are asked for.
inline ResolvedLayout ResolveChildLayout(const ResolvedLayout& parent, const LayoutRect& c) {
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

// The root of the screen: the canvas, `canvas` reference units wide and tall.
ResolvedLayout RootLayout(Vec2 canvas);
