#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

class AnimationPlayer;
class Cat1;
class CatWalkerPref;
class GameObject;
class Image;

// Sets the bought cats walking across the screen: every 1.9 to 3.7 s one of them, drawn
// at random, goes out in the next of nine walker slots, used in turn.
class CatWalker : public Component {
public:
    // Authored: the roster cats' objects and records, in roster order.
    std::array<GameObject*, 16> allCats{};
    std::array<Cat1*, 16> allCatsScript{};
    // The bought cats' objects, in roster order; belongs to one screen (reset when a
    // screen is built).
    static std::vector<GameObject*> catsWithLvl;
    Cat1* controlCat = nullptr;  // the record of the cat chosen for the current walk
    // Authored: controlCat1 ... controlCat16, the records in roster order.
    std::array<Cat1*, 16> controlCats{};
    GameObject* prefabFromCat = nullptr;
    GameObject* thisCat = nullptr;
    Cat1* controlCatNew = nullptr;
    int nextCat = 0;            // the next walker slot, 0 to 8
    float nextCatSpawn = 1.0f;  // seconds before the next walk
    // Authored: catWalker1 ... catWalker9, the slots' objects.
    std::array<GameObject*, 9> catWalkers{};
    int needToKillCats = 1;
    Image* prefabFromCatImage = nullptr;
    std::array<Image*, 9> prefabFromCatImages{};  // prefabFromCatImage1 ... 9
    AnimationPlayer* prefabFromCatAnim = nullptr;
    std::array<AnimationPlayer*, 9> prefabFromCatAnims{};  // prefabFromCatAnim1 ... 9
    CatWalkerPref* CatWalkerPrefTemp = nullptr;
    std::array<CatWalkerPref*, 9> CatWalkerPrefTemps{};  // CatWalkerPrefTemp1 ... 9

    void Start() override;
    // Rebuilt at start and by the cat purchase whenever a cat is bought for the first time.
    void CreateListOfCats();

private:
    Routine CatWalkOn();
    void RandomCat();
    // The roster index of the cat in entry `i` of the list (and its record in controlCat).
    int ControlCatScript(int i);

    friend struct CatWalkerProbe;  // tests drive the spawn step
};
