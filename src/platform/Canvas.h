#pragma once
#include "platform/Component.h"

// A drawing layer. While disabled, its object's subtree is neither drawn nor pressable,
// though the objects stay active (and keep running).
class Canvas : public Component {
public:
    bool drawingEnabled = true;
};
