#pragma once
#include <memory>
#include <string>

#include "platform/AnimationPlayer.h"

// A clip with no tracks, optionally ending in one operation: enough for the logic tests,
// which care about what the clips call, not how they look.
inline void AddClip(AnimationPlayer& player, const std::string& name, float duration,
                    const std::string& endOperation = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->duration = duration;
    if (!endOperation.empty()) clip->events.push_back({duration, endOperation});
    player.AddClip(clip);
}
