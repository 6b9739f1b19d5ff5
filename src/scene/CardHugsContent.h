#pragma once
#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Raises the lower edge of a card (whose pivot is its top edge) to a margin below one of
// its children, never lower than authored: a list that a fitting makes shorter than its
// card leaves no empty stretch at the card's foot on tall screens.
class CardHugsContent : public Component {
public:
    GameObject* content = nullptr;
    float margin = 0.0f;

    void Awake() override { authoredSize_ = gameObject().rect.size.y; }
    void Update() override {
        GameObject& card = gameObject();
        if (!content || !card.parent()) return;
        const Rect parent = card.parent()->ScreenRect();
        const float span = parent.h * (card.rect.maxAnchor.y - card.rect.minAnchor.y);
        const Rect now = card.ScreenRect();
        const float top = now.y + now.h;
        const float lowest = top - (span + authoredSize_);
        const float bottom = std::max(content->ScreenRect().y - margin, lowest);
        card.rect.size.y = (top - bottom) - span;
    }

private:
    float authoredSize_ = 0.0f;
};
