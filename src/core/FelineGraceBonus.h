#pragma once
#include "platform/Component.h"

class Clicker;
class GameObject;
class Label;

// The boost panel on the main screen: the time left of the doubled income, hidden once the
// boost has run out. Shown by the economy core's start (a saved boost) and by the bonus
// shop when it grants a boost.
class FelineGraceBonus : public Component {
public:
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    GameObject* felineGraceBonusText = nullptr;
    Label* text = nullptr;

    void Start() override;
    void Update() override;
};
