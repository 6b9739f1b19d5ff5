#pragma once
#include <string>

#include "platform/Component.h"

class Label;
class SaveLoadCommon;

// The question before a new game. Yes puts the saved game aside under a dated name (never
// deleted) and starts the game again with nothing stored, so a new player's game begins,
// tutorial first.
class ResetWindow : public Component {
public:
    // Authored references.
    Label* note = nullptr;  // what a new game does, or why it could not start
    SaveLoadCommon* save = nullptr;

    void Open();
    // Invoked from the screen.
    void OnClickYes();
    void OnClickNo();
    void HideWindow();  // the end of "ResetClose"
};
