#pragma once
#include "platform/Component.h"

class Label;

// A diagnostic card for developers: shows a number on its label. Hidden, and no control a
// player can reach opens it.
class _TestADSScr : public Component {
public:
    int index = 0;
    Label* text = nullptr;

    void OpenThis();
    void CloseThis();
};
