#include "platform/TriggerWatcher.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/TriggerArea.h"

namespace {
bool Overlap(Rect a, Rect b) {
    auto positive = [](Rect& r) {
        if (r.w < 0) {
            r.x += r.w;
            r.w = -r.w;
        }
        if (r.h < 0) {
            r.y += r.h;
            r.h = -r.h;
        }
    };
    positive(a);
    positive(b);
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every woken, enabled component of `to` hears of `other`.
void Tell(const GameObject* to, const GameObject* other) {
    if (!to->activeInHierarchy()) return;
    const auto& components = to->components();
    for (size_t k = 0; k < components.size(); ++k) {
        Component& c = *components[k];
        if (c.awakened() && c.enabled) c.OnTriggerEnter(const_cast<GameObject&>(*other));
    }
}
}  // namespace

void TriggerWatcher::Check() {
    // The areas as the frame's code and clips left them, in tree order.
    now_.clear();
    for (const auto& [o, area] : areas_)
        if (o->activeInHierarchy() && area->enabled) now_.push_back({o, area->group, o->ScreenRect()});
    if (now_.empty() && touching_.empty()) return;
    nowTouching_.clear();
    entered_.clear();
    for (size_t i = 0; i < now_.size(); ++i) {
        for (size_t j = i + 1; j < now_.size(); ++j) {
            const int groupA = now_[i].group;
            if (groupA != 0 && groupA == now_[j].group) continue;
            if (!Overlap(now_[i].rect, now_[j].rect)) continue;
            const GameObject* oi = now_[i].object;
            const GameObject* oj = now_[j].object;
            // Ordered by address, so a pair stays the same pair whatever the tree order.
            const Pair pair = oi < oj ? std::make_pair(oi, oj) : std::make_pair(oj, oi);
            nowTouching_.push_back(pair);
            if (std::find(touching_.begin(), touching_.end(), pair) == touching_.end())
                entered_.emplace_back(oi, oj);  // told in tree order
        }
    }
    touching_.swap(nowTouching_);
    for (const auto& [a, b] : entered_) {
        Tell(a, b);
        Tell(b, a);
    }
}
