#pragma once
#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Keeps an object below another one of its parent's content whose height is known only
// once the screen is fitted (the shop list, the bonus shop's statistics). It either hangs
// `gap` below that content, or stands centred in the room between the content and the
// parent's lower edge, as large as authored or as the room allows, and drawn only while it
// is at least `leastRoom` tall (a soft emblem filling what a tall screen leaves free). The
// object's rectangle hangs from its parent's top edge.
class FitBelow : public Component {
public:
    GameObject* above = nullptr;
    float gap = 0.0f;
    bool centreInRoom = false;
    float leastRoom = 0.0f;

    void Awake() override { authored_ = gameObject().rect.size; }
    void OnEnable() override { Place(); }
    void Update() override { Place(); }

private:
    void Place() {
        GameObject& self = gameObject();
        if (!above || !self.parent()) return;
        const ResolvedLayout parent = self.parent()->Layout();
        if (parent.scale.y <= 0.0f) return;
        const Rect box = parent.Screen();
        const float top = box.y + box.h;
        const float contentBottom = above->ScreenRect().y;
        const float drop = (top - contentBottom) / parent.scale.y + gap;
        self.rect.minAnchor.y = self.rect.maxAnchor.y = 1.0f;
        if (!centreInRoom) {
            self.rect.pivot.y = 1.0f;
            self.rect.localPosition.y = -drop;
            return;
        }
        const float room = std::max(0.0f, box.h / parent.scale.y - drop - gap);
        const float fit = authored_.y > 0.0f ? std::min(1.0f, room / authored_.y) : 1.0f;
        self.rect.size = {authored_.x * fit, authored_.y * fit};
        self.rect.pivot.y = 0.5f;
        self.rect.localPosition.y = -(drop + room * 0.5f);
        self.alpha = self.rect.size.y >= leastRoom ? 1.0f : 0.0f;
    }

    Vec2 authored_{0.0f, 0.0f};
};
