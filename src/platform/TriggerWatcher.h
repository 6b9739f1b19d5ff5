#pragma once
#include <utility>
#include <vector>

#include "platform/Math.h"

class GameObject;
class TriggerArea;

// Watches the scene's trigger areas (see TriggerArea.h): once a frame, after everything has
// moved, it finds the pairs whose rectangles began to overlap and tells both objects. The
// scene owns it and lists the areas in tree order whenever the tree changes.
class TriggerWatcher {
public:
    void ClearAreas() { areas_.clear(); }
    void AddArea(GameObject& object, TriggerArea& area) { areas_.emplace_back(&object, &area); }
    // Tells the objects whose trigger areas began to overlap since the last check.
    void Check();

private:
    using Pair = std::pair<const GameObject*, const GameObject*>;
    struct AreaNow {
        const GameObject* object;
        int group;
        Rect rect;  // on the screen, worked out once a check
    };

    // The objects with a trigger area (its first), in tree order.
    std::vector<std::pair<GameObject*, TriggerArea*>> areas_;
    // Pairs of trigger areas overlapping at the last check, ordered by address.
    std::vector<Pair> touching_;
    // Kept buffers of each check.
    std::vector<AreaNow> now_;
    std::vector<Pair> nowTouching_, entered_;
};
