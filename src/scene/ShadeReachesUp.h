#pragma once
#include <algorithm>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Raises the top edge of a window's shade to a line above the window: the top of the menu
// panels. A window that stands lower than a panel's top (a tall screen fits the windows
// lower) then still covers that panel's title and close control, which stay visible but
// dimmed and cannot be pressed, while the balance above stays in clear view. A shade
// whose window reaches higher than the line keeps its own top.
class ShadeReachesUp : public Component {
public:
    GameObject* line = nullptr;  // an object whose top edge is the line

    void OnEnable() override { Place(); }
    void Update() override { Place(); }

private:
    void Place() {
        GameObject& shade = gameObject();
        if (!line || !shade.parent()) return;
        const ResolvedLayout parent = shade.parent()->Layout();
        if (parent.scale.y <= 0.0f) return;
        const Rect box = parent.Screen();
        const Rect target = line->ScreenRect();
        const float rise = (target.y + target.h - (box.y + box.h)) / parent.scale.y;
        shade.rect.localPosition.y = std::max(0.0f, rise);
    }
};
