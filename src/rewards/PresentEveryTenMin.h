#pragma once
#include "platform/Component.h"

class GameObject;

// Schedules the present icon every three minutes of play and the rating prompt ten
// minutes after each start, unless the player has already agreed to rate the game.
class PresentEveryTenMin : public Component {
public:
    bool rateUsWasPressedYes = false;  // restored and saved by the persistence component
    GameObject* rateUsWindow = nullptr;
    GameObject* presentWindow = nullptr;  // the present icon

    static constexpr double kPresentSeconds = 180.0;
    static constexpr double kRateUsSeconds = 600.0;

    void Start() override;
    void Present();
    void RateUs();
};
