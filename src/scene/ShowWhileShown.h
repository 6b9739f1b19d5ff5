#pragma once
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

// Shows each follower exactly while the object it follows is shown: a tutorial picture goes
// with the words it illustrates, whichever step shows or hides the words.
class ShowWhileShown : public Component {
public:
    // (followed, follower) pairs.
    std::vector<std::pair<GameObject*, GameObject*>> pairs;

    void Update() override {
        for (auto& [followed, follower] : pairs) {
            if (!followed || !follower) continue;
            const bool shown = followed->activeInHierarchy();
            if (follower->activeSelf() != shown) follower->SetActive(shown);
        }
    }
};
