#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class GameObject;
class Label;

// One purchase popup: starts at its parent, rises, fades out and hides itself.
class NotEnoughMoneyToBuy : public Component {
public:
    GameObject* obj = nullptr;
    GameObject* parentObj = nullptr;
    Vec2 vector{0.0f, 0.0f};
    // Counts down half a unit per frame, so the popup lives 121 frames at any frame rate.
    float timeLeft = 60.0f;
    Color firstColor{0, 0, 0, 0};
    Color secondColor{0, 0, 0, 0};
    Label* text = nullptr;
    float t = 0.0f;
    float duration = 0.3f;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // World units per second the popup rises.
    static constexpr float kRiseSpeed = 1.3f;
};
