#pragma once
#include <functional>
#include <string>

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"

// Closes a window with its closing clip, whose end hides it: a press while the clip plays
// changes nothing. A window without that clip is hidden at once by `hide`.
inline void CloseWithClip(GameObject& window, const std::string& clip, const std::function<void()>& hide) {
    auto* player = window.GetComponent<AnimationPlayer>();
    if (player && player->isPlaying() && player->currentClip() == clip) return;
    if (player && player->HasClip(clip))
        player->Play(clip);
    else
        hide();
}
