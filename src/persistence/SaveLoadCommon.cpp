#include "persistence/SaveLoadCommon.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/LiveSaveFields.h"
#include "platform/AnimationPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Excerpt.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Toggle.h"
#include "platform/TranslationTable.h"
#include "rewards/BonusForAFK.h"
#include "rewards/DonatShop.h"
#include "shell/TutorialMain.h"

namespace {
// Both limits are in seconds: 179 away pays nothing, 180 is the first that pays, and beyond 7200
// the pay stops growing.
constexpr int kMinSecondsAway = 180;
constexpr int kMaxSecondsPaid = 7200;
constexpr double kLargestDouble = std::numeric_limits<double>::max();
// The longest countdowns there are: a whole boost, a whole pot cooldown, in steps.
constexpr int kBoostSteps = 7200;
constexpr int kPotSteps = 420;

int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void SaveLoadCommon::Report(const std::string& line) {
    if (line.empty()) return;
    // Paths and reasons can carry any bytes; the line stays one printable line.
    (reportStream ? *reportStream : std::cerr) << OneLine(line, 600) << std::endl;
}

// The order matters: LoadTheGame needs the keeper, and ApplyRecord writes through the pointers
// looked up here, so both must be in place before loading.
void SaveLoadCommon::Awake() {
    keeper_ = PrepareStore();
    // The other subsystems' components are looked up once they are on the screen; until
    // then their saved values stay in `sv`.
    mainScript = mainclicker ? mainclicker->GetComponent<Clicker>() : nullptr;
    tutorialPanScript = tutorialPan ? tutorialPan->GetComponent<TutorialMain>() : nullptr;
    // With no panel given, a script pointer set beforehand stays, unlike the two above, which
    // become null.
    if (ahievButtonsPan) ahievButtonsScript = ahievButtonsPan->GetComponent<AhievButtons>();
    if (realAchievHolderPan) realAchievHolderScript = realAchievHolderPan->GetComponent<RealAchievHolder>();
    afkBonusScript = ComponentOf<BonusForAFK>(afkBonusPan);
    donatShopScript = ComponentOf<DonatShop>(donatShopPan);
    if (mainScript) {
        if (TranslationTable* table = scene().services().translations) {
            mainScript->localMoney = table->Text("MoneyLocale");
            mainScript->localDPS = table->Text("DPSLocale");
        }
    }
    LoadTheGame();
    // Pause and quit reports may never come if the process is killed: don't lose more
    // than this much play.
    InvokeRepeating([this] { SaveTheGame(); }, kAutosaveSeconds, kAutosaveSeconds, "autosave");
}

// The flag is ignored, so a report with either value saves.
void SaveLoadCommon::OnApplicationPause(bool /*paused*/) { SaveTheGame(); }

void SaveLoadCommon::OnApplicationQuit() { SaveTheGame(false); }

void SaveLoadCommon::LoadTheGame() {
    if (!keeper_) return;
    SaveKeeper::Loaded loaded = keeper_->Load();
    Report(loaded.report);
    // A refused record was checked as a whole before anything was written: nothing of it
    // is applied and the game starts as on a first run (or from the backup).
    if (!loaded.record) return;
    sv = std::move(*loaded.record);
    ApplyRecord();
}

LiveComponents SaveLoadCommon::Live() {
    LiveComponents live;
    live.presents = presentEveryTenMinScript;
    live.tutorial = tutorialPanScript;
    live.clicker = mainScript;
    for (int i = 0; i < kSavedCats; ++i) {
        controlCat = allCats[i] ? allCats[i]->GetComponent<Cat1>() : nullptr;
        live.cats[static_cast<std::size_t>(i)] = controlCat;
    }
    live.ladder = ahievButtonsScript;
    live.achievements = realAchievHolderScript;
    live.bonusShop = donatShopScript;
    return live;
}

// The table copies every field; what loading does besides copying follows it.
void SaveLoadCommon::ApplyRecord() {
    CopyRecordIntoGame(sv, Live());
    if (mainScript) {
        // An edited count below 0 would never end and a huge one would run for decades:
        // each comes into the range of a real countdown.
        mainScript->cooldownFelineGraceGeneral = std::clamp(sv.cooldownFelineGraceGeneral, 0, kBoostSteps);
        mainScript->cooldownPFPotGeneral = std::clamp(sv.cooldownPFPotGeneral, 0, kPotSteps);
        mainScript->RealDpsCalc();
    }
    ComputeOfflineBonus();
    if (sv.musicIsOff == 1) {
        if (audioManagerPan)
            if (auto* music = audioManagerPan->GetComponent<AudioSource>()) music->mute = true;
        if (musicOffButton)
            if (auto* toggle = musicOffButton->GetComponent<Toggle>()) toggle->SetIsOn(true);
        // Whatever the toggle's own wiring did to the flag, the music stays off.
        if (mainScript) mainScript->musicIsOff = 1;
    }
}

void SaveLoadCommon::ComputeOfflineBonus() {
    // Cleared first, so the early returns below leave no bonus from an earlier call.
    pendingOfflineBonus = 0.0;
    timeAwaySeconds = 0;
    const LocalClock* clock = scene().services().clock;
    if (!mainScript || !clock) return;
    // The save keeps minutes only: the saved moment is that minute's first second.
    const LocalDateTime saved{sv.date[0], sv.date[1], sv.date[2], sv.date[3], sv.date[4], 0};
    // A date that names no real moment (the default five zeros among them) means no time away.
    if (!IsValidLocalDateTime(saved)) return;
    // Saved at 10:15:42, the record says 10:15, so coming back at 10:18:10 counts as 190 seconds
    // although 148 passed, and that is enough to be paid.
    timeAwaySeconds = ClampToInt(SecondsBetween(saved, clock->Now()));
    // A negative time falls under the minimum too. timeAwaySeconds keeps its value even when no
    // bonus follows.
    if (timeAwaySeconds < kMinSecondsAway || mainScript->finalRealAllCatsDps == 0.0) return;
    // At 2.5 per second, 200 seconds pay 500, while 10000 seconds are cut to 7200 and pay 18000.
    double bonus = mainScript->finalRealAllCatsDps * static_cast<double>(std::min(timeAwaySeconds, kMaxSecondsPaid));
    // A product too large for a double becomes infinity; the largest finite value takes its place.
    if (bonus >= kLargestDouble) bonus = kLargestDouble;
    pendingOfflineBonus = bonus;
    // The script was looked up on afkBonusPan, so the panel exists when the script does. The
    // amount is set first, so it is there when the window becomes active.
    if (afkBonusScript) {
        afkBonusScript->howMuschIsAFKBonus = bonus;
        afkBonusPan->SetActive(true);
        if (auto* window = afkBonusPan->GetComponent<AnimationPlayer>()) window->Play("OpenBonusPFPot");
    }
}

void SaveLoadCommon::CollectRecord() {
    CopyGameIntoRecord(Live(), sv);
    if (const LocalClock* clock = scene().services().clock) {
        const LocalDateTime now = clock->Now();
        sv.date = {now.year, now.month, now.day, now.hour, now.minute};
    }
}

void SaveLoadCommon::SaveTheGame(bool reportFailure) {
    // A replaced game is not saved over the record that replaced it.
    if (!keeper_ || retired_) return;
    CollectRecord();
    try {
        Report(keeper_->Store(SaveToJson(sv)));
        lastSaveError_.clear();
        saveProblem_.clear();
    } catch (const std::exception& e) {
        // The previous save stays as it was. Say so once, not on every autosave.
        saveProblem_ = e.what();
        if (reportFailure && saveProblem_ != lastSaveError_)
            Report("purrflux: the game could not be saved: " + saveProblem_);
        lastSaveError_ = saveProblem_;
    }
}

std::string SaveLoadCommon::SaveAndGiveRecordText() {
    SaveTheGame();
    // Without a store the live game is still the player's (a failed save has collected it).
    if (!keeper_ || retired_) CollectRecord();
    return SaveToJson(sv);
}

std::string SaveLoadCommon::ReplaceGame(const SaveToFile& record) {
    if (retired_) return "the game is being replaced already";
    if (!keeper_) return "this game cannot be saved: " + saveProblem_;
    SaveTheGame();
    try {
        Report(keeper_->Store(SaveToJson(record)));
    } catch (const std::exception& e) {
        return e.what();
    }
    retired_ = true;
    return {};
}

std::string SaveLoadCommon::SetAsideForNewGame() {
    if (retired_) throw std::runtime_error("the game is being replaced already");
    if (!keeper_) throw std::runtime_error("this game cannot be saved: " + saveProblem_);
    SaveTheGame();
    std::string where = keeper_->SetAsideForNewGame();
    retired_ = true;
    return where;
}
