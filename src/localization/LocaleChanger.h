#pragma once
#include "platform/Component.h"

// The language button's cycle: English, Russian, Chinese, Spanish, German, Korean, Italian,
// Portuguese, Japanese, French, and round again. The language picked is the player's choice
// and is kept for the next runs.
class LocaleChanger : public Component {
public:
    void Start() override;
    void LocaleChange();
    // The language list's press: the language at cycle position `position` (1..10) becomes
    // the player's choice, as if the button had stepped to it; the button goes on from
    // there. Another position is ignored.
    void ChooseLanguageAt(int position);

    // The cycle position of the current language (1..10), 0 while it is none of the ten.
    int position() const { return i; }

private:
    int i = 0;
};
