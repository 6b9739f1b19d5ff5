/*
 * Writes the time-away line and keeps it in the current language: Update compares the translation
 * table's revision with the one last written and calls Write only when they differ.
 */
#include "rewards/TimeAwayText.h"

#include <algorithm>

#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/ScreenText.h"
#include "platform/TranslationTable.h"

namespace {
int Revision(const Component& component) {
    const TranslationTable* table = component.scene().services().translations;
    return table ? table->revision() : 0;
}
}  // namespace

std::string TimeAwayText::Compose(int seconds) const {
    const int away = std::max(0, seconds);
    // Both divisions drop the remainder: 11100 seconds give 3 hours, then 185 % 60 = 5 minutes.
    return PhraseText(*this, "OfflineAwayFor") + std::to_string(away / 3600) + PhraseText(*this, "OfflineHours") +
           std::to_string(away / 60 % 60) + PhraseText(*this, "OfflineMinutes") + PhraseText(*this, "OfflineAwayCap");
}

void TimeAwayText::Update() {
    if (Revision(*this) != shownRevision_) Write();
}

void TimeAwayText::Write() {
    shownRevision_ = Revision(*this);
    if (label && secondsAway) label->text = Compose(*secondsAway);
}
