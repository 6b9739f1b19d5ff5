#pragma once
#include <array>

#include "persistence/SaveToFile.h"

class AhievButtons;
class Cat1;
class Clicker;
class DonatShop;
class PresentEveryTenMin;
class RealAchievHolder;
class TutorialMain;

// The live components the saved fields belong to. One that is not on the screen (null)
// leaves its fields in the record as they were, so a load followed by a save keeps them.
struct LiveComponents {
    PresentEveryTenMin* presents = nullptr;
    TutorialMain* tutorial = nullptr;
    Clicker* clicker = nullptr;
    std::array<Cat1*, kSavedCats> cats{};  // by roster index
    AhievButtons* ladder = nullptr;
    RealAchievHolder* achievements = nullptr;
    DonatShop* bonusShop = nullptr;
};

// Copy every saved field but the date between the record and the component member it
// lives in, both directions driven by the one table in LiveSaveFields.cpp. They only copy:
// clamping what was loaded, the output, the offline bonus, the music and the save's date
// are the persistence component's own steps.
void CopyRecordIntoGame(const SaveToFile& record, const LiveComponents& live);
void CopyGameIntoRecord(const LiveComponents& live, SaveToFile& record);
