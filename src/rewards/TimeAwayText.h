#pragma once
#include <string>

#include "platform/Component.h"

class Label;

// The offline window's line about the time away: how long the game was away, in hours and
// minutes, and that the cats work two hours at most. Written when the window shows, from the
// time the loading found, and again when the language changes.
class TimeAwayText : public Component {
public:
    const int* secondsAway = nullptr;  // the loading's time away
    Label* label = nullptr;

    void OnEnable() override { Write(); }
    void Update() override;

    // "Away for 3 h 5 min - your cats work up to two hours", in the current language.
    std::string Compose(int seconds) const;

private:
    void Write();
    int shownRevision_ = -1;
};
