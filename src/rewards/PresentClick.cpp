/*
 * Plays one clip per stage of the icon: opening on enable, idling, and closing on a tap.
 */
#include "rewards/PresentClick.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"

namespace {
void PlayOn(GameObject& object, const char* clip) {
    if (auto* player = object.GetComponent<AnimationPlayer>()) player->Play(clip);
}
}  // namespace

void PresentClick::OnEnable() { PlayOn(gameObject(), "PresentAnimOpen"); }

void PresentClick::StartAnimationIdle() { PlayOn(gameObject(), "PresentAnimIdle"); }

void PresentClick::ButtonPresentClick() {
    if (presentWindow) presentWindow->SetActive(true);
    // The icon stays active here so that its closing clip can play; PresentWindClose deactivates
    // it.
    PlayOn(gameObject(), "PresentAnimClose");
}

void PresentClick::PresentWindClose() { gameObject().SetActive(false); }
