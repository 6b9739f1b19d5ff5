#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"

// A progress bar beside a percentage label: its fill grows with the percentage the label
// shows (the bonus shop's last computed one), drawn within 0..100 %.
class ShareBar : public Component {
public:
    const std::int64_t* percent = nullptr;
    GameObject* fill = nullptr;  // anchored at the bar's left edge
    float fullWidth = 0.0f;

    void Update() override {
        if (!percent || !fill) return;
        const float share = static_cast<float>(std::clamp<std::int64_t>(*percent, 0, 100)) / 100.0f;
        fill->rect.size.x = fullWidth * share;
        fill->alpha = share > 0.0f ? 1.0f : 0.0f;
    }
};
