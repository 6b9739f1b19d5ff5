/*
 * Turns the safe area's pixel corners into anchor fractions of the screen when the object is
 * created.
 */
#include "shell/SafeArea.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {
// Rejects NaN and infinity as well as zero and negative sizes.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
}  // namespace

void SafeArea::Awake() {
    rectTransform = &gameObject().rect;
    const ScreenMetrics& screen = scene().metrics();
    safeArea = screen.safeArea;
    minAnchor = {safeArea.x, safeArea.y};
    maxAnchor = {safeArea.x + safeArea.w, safeArea.y + safeArea.h};
    // Nothing to divide by, or nothing to fit into: the authored anchors stand.
    if (!Positive(screen.widthPixels) || !Positive(screen.heightPixels) || !Positive(safeArea.w) ||
        !Positive(safeArea.h) || !std::isfinite(safeArea.x) || !std::isfinite(safeArea.y))
        return;
    // On a 1000 by 2000 screen, a safe area at (0, 100) sized 1000 by 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    minAnchor.x /= screen.widthPixels;
    maxAnchor.x /= screen.widthPixels;
    minAnchor.y /= screen.heightPixels;
    maxAnchor.y /= screen.heightPixels;
    rectTransform->minAnchor = minAnchor;
    rectTransform->maxAnchor = maxAnchor;
}
