#include "persistence/SaveLoadCommon.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Toggle.h"
#include "platform/TranslationTable.h"
#include "rewards/BonusForAFK.h"
#include "rewards/DonatShop.h"
#include "rewards/PresentEveryTenMin.h"
#include "shell/TutorialMain.h"

namespace {
constexpr int kMinSecondsAway = 180;
constexpr int kMaxSecondsPaid = 7200;
constexpr double kLargestDouble = std::numeric_limits<double>::max();
// The longest countdowns there are: a whole boost, a whole pot cooldown, in steps.
constexpr int kBoostSteps = 7200;
constexpr int kPotSteps = 420;

// The record's getAchiev1 ... getAchiev46, visited with their numbers.
template <class Record, class Visit>
void ForEachAchievementFlag(Record& record, Visit&& visit) {
    ForEachSaveField(record, [&](std::string_view key, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (!key.starts_with("getAchiev")) return;
            int number = 0;
            for (char c : key.substr(9)) number = number * 10 + (c - '0');
            visit(number, field);
        }
    });
}

void CopyAchievementFlags(const SaveToFile& from, std::array<int, RealAchievHolder::kAchievements>& to) {
    ForEachAchievementFlag(from, [&](int number, const int& flag) { to[number - 1] = flag; });
}

void CopyAchievementFlags(const std::array<int, RealAchievHolder::kAchievements>& from, SaveToFile& to) {
    ForEachAchievementFlag(to, [&](int number, int& flag) { flag = from[number - 1]; });
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void SaveLoadCommon::Report(const std::string& line) {
    if (line.empty()) return;
    (reportStream ? *reportStream : std::cerr) << line << std::endl;
}

void SaveLoadCommon::Awake() {
    keeper_ = PrepareStore();
    // The other subsystems' components are looked up once they are on the screen; until
    // then their saved values stay in `sv`.
    mainScript = mainclicker ? mainclicker->GetComponent<Clicker>() : nullptr;
    tutorialPanScript = tutorialPan ? tutorialPan->GetComponent<TutorialMain>() : nullptr;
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

void SaveLoadCommon::ApplyRecord() {
    if (presentEveryTenMinScript) presentEveryTenMinScript->rateUsWasPressedYes = sv.rateUsWasPressedYes;
    if (mainScript) {
        Clicker::glbScore = sv.glbScore;
        // An edited count below 0 would never end and a huge one would run for decades:
        // each comes into the range of a real countdown.
        mainScript->cooldownFelineGraceGeneral = std::clamp(sv.cooldownFelineGraceGeneral, 0, kBoostSteps);
        mainScript->cooldownFelineGraceSec = sv.cooldownFelineGraceSec;
        mainScript->cooldownFelineGraceMin = sv.cooldownFelineGraceMin;
        mainScript->cooldownFelineGraceHour = sv.cooldownFelineGraceHour;
        mainScript->cooldownPFPotGeneral = std::clamp(sv.cooldownPFPotGeneral, 0, kPotSteps);
        mainScript->cooldownPFPotSec = sv.cooldownPFPotSec;
        mainScript->cooldownPFPotMin = sv.cooldownPFPotMin;
        mainScript->allClicks = sv.allClicks;
        mainScript->dpsPerClickMult = sv.dpsPerClickMult;
        mainScript->getAllAchiev = sv.getAllAchiev;
        mainScript->langChangeWas = sv.langChangeWas;
    }
    // An empty per-cat array (a record saved before any cat data) leaves the cats as authored.
    for (int i = 0; i < kSavedCats; ++i) {
        controlCat = allCats[i] ? allCats[i]->GetComponent<Cat1>() : nullptr;
        if (!controlCat) continue;
        const auto at = static_cast<std::size_t>(i);
        if (!sv.levelCat.empty()) controlCat->levelCat = sv.levelCat[at];
        if (!sv.firstBonus.empty()) controlCat->firstBonus = sv.firstBonus[at];
        if (!sv.secondBonus.empty()) controlCat->secondBonus = sv.secondBonus[at];
        if (!sv.thirdBonus.empty()) controlCat->thirdBonus = sv.thirdBonus[at];
        if (!sv.fourBonus.empty()) controlCat->fourBonus = sv.fourBonus[at];
        if (!sv.costCat.empty()) controlCat->costCat = sv.costCat[at];
    }
    if (AhievButtons* ladder = ahievButtonsScript) {
        ladder->secondBonusBought = sv.secondBonusBought;
        ladder->thirdBonusUnlocked = sv.thirdBonusUnlocked;
        ladder->thirdBonusBought = sv.thirdBonusBought;
        ladder->fourBonusUnlocked = sv.fourBonusUnlocked;
        ladder->fourBonusBought = sv.fourBonusBought;
        ladder->fiveBonusUnlocked = sv.fiveBonusUnlocked;
        ladder->fiveBonusBought = sv.fiveBonusBought;
        ladder->sixBonusUnlocked = sv.sixBonusUnlocked;
        ladder->sixBonusBought = sv.sixBonusBought;
        ladder->sevenBonusUnlocked = sv.sevenBonusUnlocked;
        ladder->sevenBonusBought = sv.sevenBonusBought;
        ladder->needTapsFor2Button = sv.needTapsFor2Button;
        ladder->needTapsFor3Button = sv.needTapsFor3Button;
        ladder->needTapsFor4Button = sv.needTapsFor4Button;
        ladder->needTapsFor5Button = sv.needTapsFor5Button;
        ladder->needTapsFor6Button = sv.needTapsFor6Button;
        ladder->needTapsFor7Button = sv.needTapsFor7Button;
    }
    if (realAchievHolderScript) CopyAchievementFlags(sv, realAchievHolderScript->getAchiev);
    if (donatShopScript) {
        donatShopScript->unlockAllCatCount = sv.unlockAllCatCount;
        donatShopScript->unlockAllUpgrCount = sv.unlockAllUpgrCount;
    }
    if (mainScript) {
        mainScript->dpsPerClickMain = sv.dpsPerClickMain;
        mainScript->RealDpsCalc();
    }
    ComputeOfflineBonus();
    if (tutorialPanScript) tutorialPanScript->allTutIsCompl = sv.allTutIsCompl;
    if (mainScript) mainScript->musicIsOff = sv.musicIsOff;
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
    pendingOfflineBonus = 0.0;
    timeAwaySeconds = 0;
    const LocalClock* clock = scene().services().clock;
    if (!mainScript || !clock) return;
    // The save keeps minutes only: the saved moment is that minute's first second.
    const LocalDateTime saved{sv.date[0], sv.date[1], sv.date[2], sv.date[3], sv.date[4], 0};
    // A date that names no real moment (the default five zeros among them) means no time away.
    if (!IsValidLocalDateTime(saved)) return;
    timeAwaySeconds = ClampToInt(SecondsBetween(saved, clock->Now()));
    if (timeAwaySeconds < kMinSecondsAway || mainScript->finalRealAllCatsDps == 0.0) return;
    double bonus = mainScript->finalRealAllCatsDps * static_cast<double>(std::min(timeAwaySeconds, kMaxSecondsPaid));
    if (bonus >= kLargestDouble) bonus = kLargestDouble;
    pendingOfflineBonus = bonus;
    if (afkBonusScript) {
        afkBonusScript->howMuschIsAFKBonus = bonus;
        afkBonusPan->SetActive(true);
        if (auto* window = afkBonusPan->GetComponent<AnimationPlayer>()) window->Play("OpenBonusPFPot");
    }
}

void SaveLoadCommon::CollectRecord() {
    if (presentEveryTenMinScript) sv.rateUsWasPressedYes = presentEveryTenMinScript->rateUsWasPressedYes;
    if (tutorialPanScript) sv.allTutIsCompl = tutorialPanScript->allTutIsCompl;
    if (mainScript) {
        sv.musicIsOff = mainScript->musicIsOff;
        sv.glbScore = Clicker::glbScore;
        sv.cooldownFelineGraceGeneral = mainScript->cooldownFelineGraceGeneral;
        sv.cooldownFelineGraceSec = mainScript->cooldownFelineGraceSec;
        sv.cooldownFelineGraceMin = mainScript->cooldownFelineGraceMin;
        sv.cooldownFelineGraceHour = mainScript->cooldownFelineGraceHour;
        sv.cooldownPFPotGeneral = mainScript->cooldownPFPotGeneral;
        sv.cooldownPFPotSec = mainScript->cooldownPFPotSec;
        sv.cooldownPFPotMin = mainScript->cooldownPFPotMin;
        sv.allClicks = mainScript->allClicks;
        sv.dpsPerClickMult = mainScript->dpsPerClickMult;
        sv.getAllAchiev = mainScript->getAllAchiev;
        sv.langChangeWas = mainScript->langChangeWas;
    }

    const bool anyCat =
        std::any_of(allCats.begin(), allCats.end(), [](GameObject* o) { return o && o->GetComponent<Cat1>(); });
    if (anyCat) {
        // Sixteen elements each; a cat missing from the screen keeps its saved element
        // (or the values of an unbought cat when there was none).
        const auto fill = [](auto& array, auto value) {
            if (array.size() != static_cast<std::size_t>(kSavedCats)) array.assign(kSavedCats, value);
        };
        fill(sv.levelCat, 0);
        fill(sv.firstBonus, 1);
        fill(sv.secondBonus, 1);
        fill(sv.thirdBonus, 1);
        fill(sv.fourBonus, 0);
        fill(sv.costCat, 0.0);
        for (int i = 0; i < kSavedCats; ++i) {
            controlCat = allCats[i] ? allCats[i]->GetComponent<Cat1>() : nullptr;
            if (!controlCat) continue;
            const auto at = static_cast<std::size_t>(i);
            sv.levelCat[at] = controlCat->levelCat;
            sv.costCat[at] = controlCat->costCat;
            sv.firstBonus[at] = controlCat->firstBonus;
            sv.secondBonus[at] = controlCat->secondBonus;
            sv.thirdBonus[at] = controlCat->thirdBonus;
            sv.fourBonus[at] = controlCat->fourBonus;
        }
    }

    if (const AhievButtons* ladder = ahievButtonsScript) {
        sv.secondBonusBought = ladder->secondBonusBought;
        sv.thirdBonusUnlocked = ladder->thirdBonusUnlocked;
        sv.thirdBonusBought = ladder->thirdBonusBought;
        sv.fourBonusUnlocked = ladder->fourBonusUnlocked;
        sv.fourBonusBought = ladder->fourBonusBought;
        sv.fiveBonusUnlocked = ladder->fiveBonusUnlocked;
        sv.fiveBonusBought = ladder->fiveBonusBought;
        sv.sixBonusUnlocked = ladder->sixBonusUnlocked;
        sv.sixBonusBought = ladder->sixBonusBought;
        sv.sevenBonusUnlocked = ladder->sevenBonusUnlocked;
        sv.sevenBonusBought = ladder->sevenBonusBought;
        sv.needTapsFor2Button = ladder->needTapsFor2Button;
        sv.needTapsFor3Button = ladder->needTapsFor3Button;
        sv.needTapsFor4Button = ladder->needTapsFor4Button;
        sv.needTapsFor5Button = ladder->needTapsFor5Button;
        sv.needTapsFor6Button = ladder->needTapsFor6Button;
        sv.needTapsFor7Button = ladder->needTapsFor7Button;
    }
    if (realAchievHolderScript) CopyAchievementFlags(realAchievHolderScript->getAchiev, sv);
    if (const LocalClock* clock = scene().services().clock) {
        const LocalDateTime now = clock->Now();
        sv.date = {now.year, now.month, now.day, now.hour, now.minute};
    }
    if (donatShopScript) {
        sv.unlockAllCatCount = donatShopScript->unlockAllCatCount;
        sv.unlockAllUpgrCount = donatShopScript->unlockAllUpgrCount;
    }
    if (mainScript) sv.dpsPerClickMain = mainScript->dpsPerClickMain;
}

void SaveLoadCommon::SaveTheGame(bool reportFailure) {
    if (!keeper_) return;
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
