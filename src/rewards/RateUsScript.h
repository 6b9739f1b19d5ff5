#pragma once
#include "platform/Component.h"

// A rate button: opens the game's page in the store.
class RateUsScript : public Component {
public:
    void OnClickRateUs();
};
