// The walking cats on the floor, between the menu bar and the big button.
#include "scene/WalkersScreen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/TriggerArea.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"
#include "shell/CatWalker.h"
#include "shell/CatWalkerPref.h"
#include "shop/ShopPanel.h"

namespace {

// Three lanes on the floor, back to front, for the feet of the walkers (canvas y). The
// slots take the lanes in turn, so walks in a row keep apart; the back lane is drawn first.
constexpr std::array<float, 3> kLaneFeet = {282.0f, 248.0f, 214.0f};
constexpr std::array<float, 3> kLaneScale = {0.86f, 0.93f, 1.0f};
constexpr int kLaneOfSlot[9] = {0, 2, 1, 0, 2, 1, 0, 2, 1};
// The walking pictures are 220 x 150 with the feet 12 px above their lower edge.
constexpr float kWalkerWidth = 220.0f;
constexpr float kWalkerHeight = 150.0f;
constexpr float kFeetAboveEdge = 12.0f;
// Walks start just past the right edge and end once the walker is wholly past the left.
constexpr float kStartBeyondRight = kWalkerWidth * 0.5f + 20.0f;
constexpr float kEndRight = -kWalkerWidth - 2.0f;

// "Cat1" .. "Cat16": a gentle step bob, quicker for quicker cats.
std::shared_ptr<const AnimationClip> WalkClip(int rosterNumber, float speed) {
    const float step = std::clamp(0.5f / std::max(speed, 0.2f), 0.22f, 0.6f);
    auto clip =
        clips::Clip("Cat" + std::to_string(rosterNumber), step,
                    {clips::Keys("", TrackProperty::OffsetY, {{0.0f, 0.0f}, {step * 0.5f, 5.0f}, {step, 0.0f}})});
    auto looping = std::make_shared<AnimationClip>(*clip);
    looping->loop = true;
    return looping;
}

}  // namespace

void WalkersScreen::Author(ScreenBuild& build) {
    // The list of walking cats belongs to one screen; a new screen starts it afresh.
    CatWalker::catsWithLvl.clear();
    Scene& scene = build.scene;
    GameObject& floor = scene.Create("Walkers", build.layers.world, LayoutRect::Fill());

    std::array<std::shared_ptr<const AnimationClip>, 16> walkClips;
    for (int i = 0; i < 16; ++i) walkClips[i] = WalkClip(i + 1, build.cats[static_cast<size_t>(i)].speedWalkerCat);

    GameObject& catWalkerObject = scene.Create("CatWalker", build.layers.logic, LayoutRect::At({0, 0}, {0, 0}, {0, 0}));
    CatWalker& walker = catWalkerObject.AddComponent<CatWalker>();

    // Starting points in drawing order (back lane first); slot n keeps its number.
    std::array<GameObject*, 9> slots{};
    for (int lane = 0; lane < 3; ++lane) {
        for (int k = 0; k < 9; ++k) {
            if (kLaneOfSlot[k] != lane) continue;
            const std::string n = std::to_string(k + 1);
            const float scale = kLaneScale[static_cast<size_t>(lane)];
            const float centre = kLaneFeet[static_cast<size_t>(lane)] + (kWalkerHeight * 0.5f - kFeetAboveEdge) * scale;
            GameObject& start = scene.Create("WalkerStart" + n, &floor,
                                             LayoutRect::At({1.0f, 0.0f}, {kStartBeyondRight, centre}, {0, 0}));
            start.rect.scale = {scale, scale};
            GameObject& slot =
                scene.Create("Walker" + n, &start, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {kWalkerWidth, kWalkerHeight}));
            auto& image = slot.AddComponent<Image>();  // never blocks presses: walkers are decoration
            auto& player = slot.AddComponent<AnimationPlayer>();
            for (const auto& clip : walkClips) player.AddClip(clip);
            auto& pref = slot.AddComponent<CatWalkerPref>();
            slot.AddComponent<TriggerArea>().group = 1;  // walkers overtake each other freely
            const size_t i = static_cast<size_t>(k);
            walker.catWalkers[i] = &slot;
            walker.prefabFromCatImages[i] = &image;
            walker.prefabFromCatAnims[i] = &player;
            walker.CatWalkerPrefTemps[i] = &pref;
            slots[i] = &slot;
        }
    }
    // Where every walk ends: wholly past the left edge.
    GameObject& end = scene.Create("WalkEnd", &floor,
                                   LayoutRect::At({0.0f, 0.0f}, {kEndRight, 0.0f}, {600.0f, 1200.0f}, {1.0f, 0.0f}));
    end.AddComponent<TriggerArea>();

    build.walkers.catWalkerObject = &catWalkerObject;
    build.walkers.catWalker = &walker;
}

void WalkersScreen::Wire(ScreenBuild& build) {
    CatWalker& walker = *build.walkers.catWalker;
    walker.allCats = build.economy.catObjects;
    walker.allCatsScript = build.economy.catRecords;
    walker.controlCats = build.economy.catRecords;
    build.catShop.shopPanel->catWalkerObj = build.walkers.catWalkerObject;
}
