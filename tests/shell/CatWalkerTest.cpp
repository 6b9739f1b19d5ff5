#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/TriggerArea.h"
#include "platform/desktop/DesktopServices.h"
#include "shell/CatWalker.h"
#include "shell/CatWalkerPref.h"

namespace {

constexpr double kFrame = 0.01;

// One walk as the player sees it: a slot shown, with what it shows.
struct Walk {
    double time;
    int slot;  // 1 to 9
    std::string picture;
    bool hiddenAtOnce = false;
    std::string clip = {};
};

// Notes each time its slot is shown, and whether it was hidden again in the same frame.
class WalkLog : public Component {
public:
    WalkLog(std::vector<Walk>& log, int slot) : log_(log), slot_(slot) {}
    void OnEnable() override {
        if (scene().frameCount() == 0) return;  // shown at load: not a walk
        log_.push_back({scene().time(), slot_, gameObject().GetComponent<Image>()->picture});
        frame_ = scene().frameCount();
    }
    void OnDisable() override {
        if (!log_.empty() && log_.back().slot == slot_ && scene().frameCount() == frame_)
            log_.back().hiddenAtOnce = true;
    }

private:
    std::vector<Walk>& log_;
    int slot_;
    long long frame_ = -1;
};

// Sixteen roster cats, nine walker slots on three starting points, the area at the left
// that ends a walk, and the spawner, wired as the screen wires them.
struct CatWalkerTest : ::testing::Test {
    SeededRandom random{20240501};
    std::unique_ptr<Scene> scene;
    std::array<Cat1*, 16> cats{};
    std::array<GameObject*, 9> slots{};
    std::array<AnimationPlayer*, 9> players{};
    CatWalker* walker = nullptr;
    std::vector<Walk> walks;

    void SetUp() override {
        Services services;
        services.random = &random;
        services.contentDirectory = PURRFLUX_SOURCE_CONTENT_DIR;
        scene = std::make_unique<Scene>(services);
        std::array<GameObject*, 16> catObjects{};
        for (int i = 0; i < 16; ++i) {
            catObjects[i] = &scene->Create("Cat" + std::to_string(i + 1));
            cats[i] = &catObjects[i]->AddComponent<Cat1>();
            const std::string nn = (i < 9 ? "0" : "") + std::to_string(i + 1);
            cats[i]->CatWalkPic = "cat_" + nn + "_walk.svg";
            cats[i]->speedWalkerCat = 1.0f + 0.1f * static_cast<float>(i);
        }
        auto clip = [](int n) {
            auto c = std::make_shared<AnimationClip>();
            c->name = "Cat" + std::to_string(n);
            c->duration = 0.5f;
            c->loop = true;
            return c;
        };
        for (int k = 0; k < 9; ++k) {
            GameObject& start =
                scene->Create("Start" + std::to_string(k + 1), nullptr,
                              LayoutRect::At({1, 0}, {130, 250.0f + 30.0f * static_cast<float>(k % 3)}, {0, 0}));
            slots[k] = &scene->Create("Walker" + std::to_string(k + 1), &start,
                                      LayoutRect::At({0.5f, 0.5f}, {0, 0}, {220, 150}));
            slots[k]->AddComponent<Image>();
            players[k] = &slots[k]->AddComponent<AnimationPlayer>();
            for (int n = 1; n <= 16; ++n) players[k]->AddClip(clip(n));
            slots[k]->AddComponent<CatWalkerPref>();
            slots[k]->AddComponent<TriggerArea>().group = 1;  // walkers pass each other
            slots[k]->AddComponent<WalkLog>(walks, k + 1);
        }
        GameObject& end = scene->Create("WalkEnd", nullptr, LayoutRect::At({0, 0}, {-400, 300}, {360, 600}));
        end.AddComponent<TriggerArea>();

        walker = &scene->Create("CatWalker").AddComponent<CatWalker>();
        walker->allCats = catObjects;
        walker->allCatsScript = cats;
        walker->controlCats = cats;
        for (int k = 0; k < 9; ++k) {
            walker->catWalkers[k] = slots[k];
            walker->prefabFromCatImages[k] = slots[k]->GetComponent<Image>();
            walker->prefabFromCatAnims[k] = players[k];
            walker->CatWalkerPrefTemps[k] = slots[k]->GetComponent<CatWalkerPref>();
        }
        CatWalker::catsWithLvl.clear();
    }

    void Buy(std::initializer_list<int> rosterNumbers) {
        for (int n : rosterNumbers) cats[n - 1]->levelCat = 5;
    }
    void Run(double seconds) {
        if (!scene->loaded()) scene->Load();
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            const size_t before = walks.size();
            scene->Frame(kFrame);
            for (size_t i = before; i < walks.size(); ++i)
                walks[i].clip =
                    players[walks[i].slot - 1]->isPlaying() ? players[walks[i].slot - 1]->currentClip() : "";
        }
    }
};

TEST_F(CatWalkerTest, NothingWalksWhileNoCatIsBoughtYetTheWaitIsDrawnEachTime) {
    Run(0.02);
    for (GameObject* slot : slots) EXPECT_FALSE(slot->activeSelf());  // the slots hid at start
    std::vector<float> waits;
    for (int i = 0; i < 3000; ++i) {
        scene->Frame(kFrame);
        if (waits.empty() || waits.back() != walker->nextCatSpawn) waits.push_back(walker->nextCatSpawn);
    }
    EXPECT_TRUE(walks.empty());
    EXPECT_GE(waits.size(), 8u);  // 30 s of steps of at most 3.7 s, each with its own wait
    EXPECT_EQ(walker->nextCat, 0);
    EXPECT_EQ(walker->needToKillCats, 1);
}

TEST_F(CatWalkerTest, TheFirstWalkIsHiddenAtOnceThenEveryWalkShowsTheCatInTheNextSlot) {
    Buy({1});
    Run(60);
    ASSERT_GE(walks.size(), 17u);
    EXPECT_TRUE(walks[0].hiddenAtOnce);
    EXPECT_DOUBLE_EQ(walks[0].time, kFrame);  // the first step runs at once
    for (size_t i = 1; i < walks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(walks[i].hiddenAtOnce);
        EXPECT_EQ(walks[i].slot, static_cast<int>(i % 9) + 1);  // the tenth walk uses slot 1 again
        EXPECT_EQ(walks[i].picture, "cat_01_walk.svg");
        EXPECT_EQ(walks[i].clip, "Cat1");
        // Waits of 1.9 to 3.7 s; a step resumes in the frame after its wait is over.
        const double gap = walks[i].time - walks[i - 1].time;
        EXPECT_GE(gap, 1.9 - 1e-6);
        EXPECT_LE(gap, 3.7 + kFrame + 1e-6);
    }
    // Sized to the walking picture, at the cat's speed.
    EXPECT_EQ(slots[1]->rect.size, (Vec2{220, 150}));
    EXPECT_FLOAT_EQ(slots[1]->GetComponent<CatWalkerPref>()->speed, 1.0f);
}

TEST_F(CatWalkerTest, AWalkerGoesFromItsStartLeftUntilItReachesTheEnd) {
    Buy({1});
    Run(0.02);  // the hidden first walk
    Run(3.8);   // the second walk is out, in slot 2
    GameObject* slot = slots[1];
    ASSERT_TRUE(slot->activeSelf());
    const float startX = slot->parent()->WorldPosition().x;
    const double outFor = scene->time() - walks[1].time;
    EXPECT_NEAR(slot->WorldPosition().x, startX - 1.0f * outFor, 0.05);
    EXPECT_FLOAT_EQ(slot->WorldPosition().y, slot->parent()->WorldPosition().y);
    // 720 + 130 px to the left edge, then 220 + 20 more to touch the end: about 11 s at 1 unit/s.
    Run(20);
    EXPECT_FALSE(slot->activeSelf());
    EXPECT_LT(slot->WorldPosition().x, -1.0f);
}

TEST_F(CatWalkerTest, OnlyBoughtCatsWalkWhicheverOfTheRosterTheyAre) {
    // A save whose bought cats are not the first of the roster.
    Buy({3, 7, 12});
    Run(120);
    ASSERT_GE(walks.size(), 30u);
    std::array<int, 17> seen{};
    for (size_t i = 1; i < walks.size(); ++i) {
        const std::string& pic = walks[i].picture;
        const int n = std::stoi(pic.substr(4, 2));
        ++seen[static_cast<size_t>(n)];
        EXPECT_EQ(walks[i].clip, "Cat" + std::to_string(n)) << pic;
    }
    EXPECT_EQ(seen[3] + seen[7] + seen[12], static_cast<int>(walks.size()) - 1);
    EXPECT_GT(seen[3], 0);
    EXPECT_GT(seen[7], 0);
    EXPECT_GT(seen[12], 0);

    // A purchase rebuilds the list in roster order.
    Buy({1});
    walker->CreateListOfCats();
    ASSERT_EQ(CatWalker::catsWithLvl.size(), 4u);
    EXPECT_EQ(CatWalker::catsWithLvl[0]->name(), "Cat1");
    EXPECT_EQ(CatWalker::catsWithLvl[3]->name(), "Cat12");
}

}  // namespace
