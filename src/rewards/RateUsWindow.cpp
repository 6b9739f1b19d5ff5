#include "rewards/RateUsWindow.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "rewards/PresentEveryTenMin.h"
#include "rewards/StorePage.h"

namespace {
void PlayOn(GameObject& object, const char* clip) {
    if (auto* player = object.GetComponent<AnimationPlayer>()) player->Play(clip);
}
}  // namespace

void RateUsWindow::OnEnable() {
    answered_ = false;
    // Only an opening by the scheduler (it has started by then) asks afresh. A window that
    // happens to be active while the screen loads must not wipe a consent the save restored:
    // the scheduler's start removes it instead.
    if (PresentEveryTenMin && PresentEveryTenMin->started()) PresentEveryTenMin->rateUsWasPressedYes = false;
    PlayOn(gameObject(), "PresentWinOpen");
}

void RateUsWindow::OnClickNo() {
    if (answered_) return;
    answered_ = true;
    PlayOn(gameObject(), "PresentWinClose");
}

void RateUsWindow::OnClickYes() {
    if (answered_) return;
    answered_ = true;
    if (PresentEveryTenMin) PresentEveryTenMin->rateUsWasPressedYes = true;
    PlayOn(gameObject(), "PresentWinClose");
    store_page::Open(scene().services().device);
}

void RateUsWindow::PresentBonusWinClose() {
    if (PresentEveryTenMin && PresentEveryTenMin->rateUsWasPressedYes) scene().Destroy(gameObject());
    gameObject().SetActive(false);
}
