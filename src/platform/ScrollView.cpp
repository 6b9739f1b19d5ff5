/*
 * Holds the scroll position as a fraction and has LateApply turn it into the content's offset, so
 * a changed position or content height shows once that runs.
 */
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/GameObject.h"

void ScrollView::Awake() {
    gameObject().clipsChildren = true;
    LateApply();
}

float ScrollView::ScrollRange() const {
    if (!content) return 0.0f;
    const float viewport = gameObject().Layout().local.h;
    return std::max(0.0f, content->rect.size.y - viewport);
}

void ScrollView::ScrollBy(float pixels) {
    const float range = ScrollRange();
    if (range <= 0.0f) {
        verticalPosition = 1.0f;
    } else {
        // With a range of 400, scrolling by 100 takes 1.0 to 0.75; a zero range never reaches this
        // division.
        verticalPosition = std::clamp(verticalPosition - pixels / range, 0.0f, 1.0f);
    }
    LateApply();
}

void ScrollView::LateApply() {
    if (!content) return;
    verticalPosition = std::clamp(verticalPosition, 0.0f, 1.0f);
    // Content is anchored to the top edge with its pivot at its top.
    content->rect.minAnchor = {0.0f, 1.0f};
    content->rect.maxAnchor = {1.0f, 1.0f};
    content->rect.pivot = {0.5f, 1.0f};
    content->rect.size.x = 0.0f;
    // Position 0.75 with range 400 gives 100.
    content->rect.localPosition = {0.0f, (1.0f - verticalPosition) * ScrollRange()};
}
