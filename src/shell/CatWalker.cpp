/*
 * Each pass of an endless coroutine picks a bought cat and the next walker slot, copies the cat's
 * picture and speed into the slot, shows it and then waits. The candidates come from a static
 * list, which Start fills before the first pass reads it.
 */
#include "shell/CatWalker.h"

#include <string>

#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "shell/CatWalkerPref.h"

namespace {
constexpr float kShortestWait = 1.9f;
constexpr float kLongestWait = 3.7f;
}  // namespace

std::vector<GameObject*> CatWalker::catsWithLvl;

void CatWalker::Start() {
    nextCat = 0;
    nextCatSpawn = 1.0f;
    needToKillCats = 1;
    CreateListOfCats();
    StartCoroutine(CatWalkOn());
}

void CatWalker::CreateListOfCats() {
    catsWithLvl = {};
    for (size_t i = 0; i < allCats.size(); ++i) {
        thisCat = allCats[i];
        controlCatNew = allCatsScript[i];
        if (thisCat && controlCatNew && controlCatNew->levelCat > 0) catsWithLvl.push_back(thisCat);
    }
}

Routine CatWalker::CatWalkOn() {
    for (;;) {
        RandomCat();
        co_await WaitSeconds{nextCatSpawn};
    }
}

void CatWalker::RandomCat() {
    RandomSource* random = scene().services().random;
    // A screen without a random source (a bare test screen) walks evenly.
    nextCatSpawn = random ? random->Range(kShortestWait, kLongestWait) : (kShortestWait + kLongestWait) / 2;
    const size_t slot = static_cast<size_t>(nextCat);
    prefabFromCat = catWalkers[slot];
    prefabFromCatImage = prefabFromCatImages[slot];
    prefabFromCatAnim = prefabFromCatAnims[slot];
    CatWalkerPrefTemp = CatWalkerPrefTemps[slot];
    // The wait has been drawn by now, so with no bought cat the loop keeps its normal pace and the
    // same slot is tried next time.
    if (catsWithLvl.empty()) return;

    const int count = static_cast<int>(catsWithLvl.size());
    const int a = random ? random->RangeInt(0, count) : 0;
    const int roster = ControlCatScript(a);
    if (!controlCat || !prefabFromCat) return;
    if (prefabFromCatImage) {
        prefabFromCatImage->picture = controlCat->CatWalkPic;
        prefabFromCatImage->SetNativeSize();
    }
    if (CatWalkerPrefTemp) CatWalkerPrefTemp->speed = controlCat->speedWalkerCat;
    prefabFromCat->SetActive(true);
    // After slot 8 comes slot 0.
    nextCat = nextCat == 8 ? 0 : nextCat + 1;
    // The first cat sent out is shown and hidden again at once, so slot 0 spends its first turn
    // without a walk and slot 1 is next.
    if (needToKillCats == 1) {
        prefabFromCat->SetActive(false);
        needToKillCats = 0;
    } else if (prefabFromCatAnim) {
        // Clip names count from 1, so roster index 0 plays "Cat1".
        prefabFromCatAnim->Play("Cat" + std::to_string(roster + 1));
    }
}

int CatWalker::ControlCatScript(int i) {
    // The record of the list entry itself, found by its roster place: the bought cats need
    // not be the first ones of the roster (a save may hold any set).
    controlCat = nullptr;
    GameObject* entry = catsWithLvl[static_cast<size_t>(i)];
    for (size_t k = 0; k < allCats.size(); ++k) {
        if (allCats[k] != entry) continue;
        // An empty place in controlCats falls back to the record in allCatsScript.
        controlCat = controlCats[k] ? controlCats[k] : allCatsScript[k];
        return static_cast<int>(k);
    }
    // controlCat is still null here, which makes RandomCat give up the turn.
    return -1;
}
