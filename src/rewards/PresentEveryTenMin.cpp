/*
 * Starts a repeating timer for the icon and a single one for the rating prompt, each showing its
 * window only if hidden.
 */
#include "rewards/PresentEveryTenMin.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

void PresentEveryTenMin::Start() {
    InvokeRepeating([this] { Present(); }, kPresentSeconds, kPresentSeconds, "present");
    if (!rateUsWasPressedYes) {
        Invoke([this] { RateUs(); }, kRateUsSeconds, "rateUs");
    } else if (rateUsWindow) {
        // A player who agreed needs no prompt, so no timer is set.
        scene().Destroy(*rateUsWindow);
    }
}

void PresentEveryTenMin::Present() {
    // An icon still on screen stays as it is: presents never stack.
    if (presentWindow && !presentWindow->activeSelf()) presentWindow->SetActive(true);
}

void PresentEveryTenMin::RateUs() {
    if (rateUsWindow && !rateUsWindow->activeSelf()) rateUsWindow->SetActive(true);
}
