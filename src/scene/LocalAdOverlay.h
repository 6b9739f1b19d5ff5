#pragma once
#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"

class Button;
class GameObject;
class Label;

// The stand-in's "video" on the game screen: a full-screen card over everything, with a
// countdown and a skip control. Authored hidden; the service shows and hides it.
class LocalAdOverlay : public Component, public LocalAdScreen {
public:
    OverlayAdService* service = nullptr;  // set by AttachTo
    Label* countdown = nullptr;           // "The video ends in 5 s"
    Label* kind = nullptr;                // rewarded or not
    Button* skip = nullptr;
    GameObject* progress = nullptr;  // a bar's fill, anchored at its left edge
    float progressWidth = 0.0f;

    ~LocalAdOverlay() override;
    // Makes this overlay the service's screen.
    void AttachTo(OverlayAdService& adService);

    void Update() override;
    void OnDestroy() override;
    void ShowVideo(const std::string& placementId) override;
    void HideVideo() override;
    // The skip control.
    void OnClickSkip();

private:
    void ShowCountdown();
    void Detach();
    int shownSeconds_ = -1;
    double videoSeconds_ = 0.0;  // the length of the video being shown
};
