#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/TriggerArea.h"

namespace {

class EnterLog : public Component {
public:
    explicit EnterLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(GameObject& other) override { log_.push_back(gameObject().name() + "<" + other.name()); }

private:
    std::vector<std::string>& log_;
};

// A mover walks across a fixed goal: both hear each meeting once, and only areas count.
TEST(TriggerAreaTest, ObjectsHearEachOtherOnceEachTimeTheyMeet) {
    Scene scene{Services{}};
    std::vector<std::string> log;
    auto& goal = scene.Create("Goal", nullptr, LayoutRect::At({0, 0}, {100, 100}, {40, 40}));
    goal.AddComponent<TriggerArea>();
    goal.AddComponent<EnterLog>(log);
    auto& mover = scene.Create("Mover", nullptr, LayoutRect::At({0, 0}, {300, 110}, {40, 20}));
    mover.AddComponent<TriggerArea>();
    mover.AddComponent<EnterLog>(log);
    // An object without an area passes through the goal unnoticed, and so does an area of
    // the goal's own group (overlapping the goal below the mover's way).
    auto& ghost = scene.Create("Ghost", nullptr, LayoutRect::At({0, 0}, {100, 100}, {40, 40}));
    ghost.AddComponent<EnterLog>(log);
    goal.GetComponent<TriggerArea>()->group = 2;
    auto& twin = scene.Create("Twin", nullptr, LayoutRect::At({0, 0}, {100, 75}, {40, 40}));
    twin.AddComponent<TriggerArea>().group = 2;
    twin.AddComponent<EnterLog>(log);
    scene.Load();

    scene.Frame(0.1);
    EXPECT_TRUE(log.empty());
    // Edges touching is not yet overlapping.
    mover.rect.localPosition.x = 140;
    scene.Frame(0.1);
    EXPECT_TRUE(log.empty());
    mover.rect.localPosition.x = 139;
    scene.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"Goal<Mover", "Mover<Goal"}));
    // Still overlapping, even mirrored: no second report.
    mover.rect.localPosition.x = 100;
    mover.rect.scale = {-1, 1};
    scene.Frame(0.1);
    EXPECT_EQ(log.size(), 2u);

    // Hidden and shown again where it is: a new meeting.
    mover.SetActive(false);
    scene.Frame(0.1);
    mover.SetActive(true);
    scene.Frame(0.1);
    EXPECT_EQ(log.size(), 4u);
    // Parting and coming back: a new meeting; a disabled area meets nothing.
    mover.rect.localPosition.x = 300;
    scene.Frame(0.1);
    mover.GetComponent<TriggerArea>()->enabled = false;
    mover.rect.localPosition.x = 100;
    scene.Frame(0.1);
    EXPECT_EQ(log.size(), 4u);
    mover.GetComponent<TriggerArea>()->enabled = true;
    scene.Frame(0.1);
    EXPECT_EQ(log.size(), 6u);
}

}  // namespace
