#pragma once
#include "platform/Component.h"

class GameObject;

// The currency-gain effect shown when a reward is paid: it plays its clip whenever it is
// shown, and the clip's end hides it again.
class MoneyPlusScript : public Component {
public:
    GameObject* moneyObj = nullptr;  // the effect's own object

    void OnEnable() override;
    void Deactivate();
};
