#pragma once
#include <array>
#include <iosfwd>
#include <string>

#include "persistence/SaveStorage.h"
#include "persistence/SaveToFile.h"
#include "platform/Component.h"

class GameObject;
class Clicker;
class Cat1;
class PresentEveryTenMin;
class TutorialMain;
class BonusForAFK;
class AhievButtons;
class RealAchievHolder;
class DonatShop;
struct LiveComponents;

// The persistence component, shared by its two variants (NewSaveLoad keeps the text in a
// file, SaveLoad in the key-value store). It loads the saved game when it is created,
// writing it into the live components, and saves on every pause report, on quit and every
// 30 s of play. Values of components that are not on the screen travel through `sv`
// untouched, so a load followed by a save never loses them.
class SaveLoadCommon : public Component {
public:
    PresentEveryTenMin* presentEveryTenMinScript = nullptr;
    GameObject* audioManagerPan = nullptr;  // carries the music's AudioSource
    GameObject* musicOffButton = nullptr;   // carries the music Toggle
    GameObject* tutorialPan = nullptr;
    TutorialMain* tutorialPanScript = nullptr;
    GameObject* afkBonusPan = nullptr;
    BonusForAFK* afkBonusScript = nullptr;
    GameObject* mainclicker = nullptr;
    Clicker* mainScript = nullptr;
    GameObject* ahievButtonsPan = nullptr;
    AhievButtons* ahievButtonsScript = nullptr;
    GameObject* realAchievHolderPan = nullptr;
    RealAchievHolder* realAchievHolderScript = nullptr;
    GameObject* donatShopPan = nullptr;
    DonatShop* donatShopScript = nullptr;
    std::array<GameObject*, 16> allCats{};
    Cat1* controlCat = nullptr;
    SaveToFile sv;

    // The offline bonus worked out while loading (and handed to the offline-bonus window),
    // 0 when none is due.
    double pendingOfflineBonus = 0.0;
    // The time away found while loading (0 when the saved date is no real date).
    int timeAwaySeconds = 0;
    // Where the one-line reports about bad records and failed saves go.
    std::ostream* reportStream = nullptr;  // standard error when null

    static constexpr double kAutosaveSeconds = 30.0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    // Saves like a pause does, but leaves a failure unreported: the program ends then, and
    // its last line says what became of the save (see saveProblem()).
    void OnApplicationQuit() override;

    // Why the last save failed, or why this run cannot save at all; empty once a save
    // succeeded (and before the first).
    const std::string& saveProblem() const { return saveProblem_; }

    // The game handed over to the player (an export): saved now, then the record's text, as
    // the store holds it after a save that succeeded. Throws std::domain_error for an amount
    // no record can hold (see SaveToJson).
    std::string SaveAndGiveRecordText();
    // Replaces the game with `record` (an import that passed the load's checks): the game as
    // it is now is saved, so that it becomes the backup, and the record is stored in its
    // place. From then on this screen saves no more; the caller starts the game again from
    // the store. Returns why nothing was replaced, or an empty string.
    std::string ReplaceGame(const SaveToFile& record);
    // Makes way for a new game: saves, then puts the save and its backup aside under dated
    // names (see SaveKeeper::SetAsideForNewGame); from then on this screen saves no more.
    // Returns where the save went (empty when there was none). Throws std::runtime_error
    // when it cannot; the game then carries on saving as before.
    std::string SetAsideForNewGame();
    // True once the game was replaced or set aside: the screen is on its way out.
    bool retired() const { return retired_; }

protected:
    // Step 1 of creation: find the store. Null when there is none to use (already reported,
    // and the reason given to NoStore).
    virtual SaveKeeper* PrepareStore() = 0;
    void NoStore(const std::string& why) { saveProblem_ = why; }
    void Report(const std::string& line);

private:
    void LoadTheGame();
    void SaveTheGame(bool reportFailure = true);
    // The components the saved fields live in, as they are on the screen now.
    LiveComponents Live();
    void ApplyRecord();
    void ComputeOfflineBonus();
    void CollectRecord();

    SaveKeeper* keeper_ = nullptr;
    bool retired_ = false;
    std::string lastSaveError_;  // the failure last reported, so it is said once
    std::string saveProblem_;
};
