/*
 * Shows a running ad as a progress bar and a countdown, both worked out on every update from the
 * seconds the attached service still reports; without a service they stay as they are.
 */
#include "scene/LocalAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/ScreenText.h"

LocalAdOverlay::~LocalAdOverlay() { Detach(); }

void LocalAdOverlay::AttachTo(OverlayAdService& adService) {
    Detach();
    service = &adService;
    service->AttachScreen(this);
}

// Clearing the pointer makes a repeated call harmless, as when the destructor runs after
// OnDestroy.
void LocalAdOverlay::Detach() {
    if (service) service->DetachScreen(this);
    service = nullptr;
}

void LocalAdOverlay::OnDestroy() { Detach(); }

void LocalAdOverlay::ShowVideo(const std::string& placementId) {
    if (kind) kind->text = PhraseText(*this, placementId == "rewardedVideo" ? "AdVideoRewarded" : "AdVideoPlain");
    // Forgets the last number written, so a new video starting on that same second still gets its
    // text, in the current language.
    shownSeconds_ = -1;
    videoSeconds_ = service ? service->secondsLeft() : 0.0;
    gameObject().SetActive(true);
    ShowCountdown();
}

void LocalAdOverlay::HideVideo() { gameObject().SetActive(false); }

void LocalAdOverlay::Update() { ShowCountdown(); }

void LocalAdOverlay::ShowCountdown() {
    if (!service) return;
    if (progress && videoSeconds_ > 0.0) {
        const double played = 1.0 - service->secondsLeft() / videoSeconds_;
        progress->rect.size.x = progressWidth * static_cast<float>(std::clamp(played, 0.0, 1.0));
    }
    if (!countdown) return;
    // Rounds up, so 4.2 shows 5; the tiny subtraction keeps 5.0000000001 from showing 6.
    const int seconds = static_cast<int>(std::ceil(service->secondsLeft() - 1e-9));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    countdown->text =
        PhraseText(*this, "AdVideoEndsIn") + std::to_string(seconds) + PhraseText(*this, "AdVideoSeconds");
}

void LocalAdOverlay::OnClickSkip() {
    if (service) service->Skip();
}
