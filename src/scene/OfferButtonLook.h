#pragma once
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

// The look of a rewarded offer: while its button can be pressed it invites the player to
// watch a video; while its countdown runs (the button is not interactable) it shows the
// countdown caption instead.
class OfferButtonLook : public Component {
public:
    GameObject* invitation = nullptr;  // "Watch video"
    GameObject* countdown = nullptr;   // the pill around the countdown caption

    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show() {
        const Button* button = gameObject().GetComponent<Button>();
        const bool available = !button || button->interactable;
        if (invitation && invitation->activeSelf() != available) invitation->SetActive(available);
        if (countdown && countdown->activeSelf() == available) countdown->SetActive(!available);
    }
};
