/*
 * Taps through the tutorial and compares the set of active objects at each step with a table.
 * Build makes the objects that the steps show and hide and wires them to the tutorial's fields,
 * under names that serve as keys in the table. A completion flag decides at the start whether the
 * tutorial runs: 1 removes it during start-up, while the other values tried leave it open. The
 * last step hides the root, destroys a separate object and sets the flag to 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Scene.h"
#include "shell/TutorialMain.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The tutorial's objects side by side under its root, so that each one's own active state is
// what a step set; the opening state is the one the steps expect.
struct TutorialMainTest : ::testing::Test {
    std::unique_ptr<Scene> scene;
    GameObject* root = nullptr;
    GameObject* doomed = nullptr;
    TutorialMain* tutorial = nullptr;
    std::map<std::string, GameObject*> parts;

    void SetUp() override { Build(); }
    // Also called by a test that needs several scenes: it replaces the old scene and refills the
    // pointers into it, so a pointer copied before the call must not be used after it.
    void Build() {
        scene = std::make_unique<Scene>(Services{});
        parts.clear();
        root = &scene->Create("Tutorial");
        tutorial = &root->AddComponent<TutorialMain>();
        // Lies outside the root, so its destruction is checked apart from the root being hidden.
        doomed = &scene->Create("Doomed");
        TutorialMain& t = *tutorial;
        t.tutorialMain = root;
        t.ObjectToDestroy = doomed;
        // clang-format off
        const std::pair<const char*, GameObject**> slots[] = {
            {"firstText", &t.firstText},     {"secondText", &t.secondText}, {"ThirdText", &t.ThirdText},
            {"FourText", &t.FourText},       {"FiveText", &t.FiveText},     {"SixText", &t.SixText},
            {"SevenText", &t.SevenText},     {"EigthText", &t.EigthText},   {"NineText", &t.NineText},
            {"SecondScreen", &t.SecondScreen}, {"ThirdScreen", &t.ThirdScreen},
            {"FourScreen", &t.FourScreen},   {"FiveScreen", &t.FiveScreen}, {"LeftBubble", &t.LeftBubble},
            {"RightBubble", &t.RightBubble}, {"Girl1", &t.Girl1},           {"Girl2", &t.Girl2}};
        // clang-format on
        const std::set<std::string> opening{"firstText", "FourText", "ThirdText", "LeftBubble", "Girl1"};
        // An entry makes one object, sets its opening state and stores it in the tutorial's field,
        // all before Load.
        for (auto [name, slot] : slots) {
            GameObject& o = scene->Create(name, root);
            o.SetActive(opening.count(name) != 0);
            *slot = &o;
            parts[name] = &o;
        }
    }
    void Start(int completed) {
        // The flag has to be in place before Load, since the tutorial acts on it during start-up.
        tutorial->allTutIsCompl = completed;
        scene->Load();
        scene->Frame(kFrame);
    }
    void Tap() {
        tutorial->OnClickTutorial();
        scene->Frame(kFrame);
    }
    // Reads the objects' own states, not the root's, so the set can still be compared once the
    // root is hidden.
    std::set<std::string> Active() const {
        std::set<std::string> on;
        for (auto& [name, o] : parts)
            if (o->activeSelf()) on.insert(name);
        return on;
    }
};

TEST_F(TutorialMainTest, EachTapShowsAndHidesWhatItsStepNames) {
    using Names = std::set<std::string>;
    // ThirdText is the authored screens' own: no step touches it.
    const Names expected[] = {
        {"firstText", "FourText", "ThirdText", "LeftBubble", "Girl1"},
        {"FourText", "ThirdText", "LeftBubble", "Girl1", "secondText", "SecondScreen"},
        {"FourText", "ThirdText", "secondText", "RightBubble", "Girl2", "ThirdScreen"},
        {"ThirdText", "secondText", "RightBubble", "Girl2", "ThirdScreen", "FiveText"},
        {"ThirdText", "secondText", "RightBubble", "Girl2", "SixText", "FourScreen"},
        {"ThirdText", "SixText", "Girl1", "LeftBubble", "SevenText", "FiveScreen"},
        {"ThirdText", "SixText", "Girl1", "LeftBubble", "FiveScreen", "EigthText"},
        {"ThirdText", "SixText", "Girl1", "LeftBubble", "NineText"},
    };
    Start(0);
    // The state is checked before the tap, so row 0 is the opening and row 7 is what the seventh
    // tap leaves; the eighth tap has no row.
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(tutorial->numbetSplashScreen, step);
        EXPECT_EQ(Active(), expected[step]) << "step " << step;
        EXPECT_TRUE(root->activeSelf()) << "step " << step;
        EXPECT_EQ(tutorial->allTutIsCompl, 0) << "step " << step;
        Tap();
    }
    // The eighth tap ends it for good.
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(tutorial->allTutIsCompl, 1);
    EXPECT_TRUE(doomed->destroyed());
    const auto last = Active();

    // A ninth changes nothing, however often it comes.
    for (int i = 0; i < 3; ++i) Tap();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(tutorial->allTutIsCompl, 1);
    EXPECT_EQ(Active(), last);
    // Eight taps and three more make eleven, yet the counter stops at 9.
    EXPECT_EQ(tutorial->numbetSplashScreen, 9);
}

TEST_F(TutorialMainTest, ACompletedTutorialIsGoneBeforeTheFirstFrameIsDrawn) {
    Start(1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_TRUE(doomed->destroyed());
    // No step ran: the flag alone removed the tutorial.
    EXPECT_EQ(tutorial->numbetSplashScreen, 0);
}

TEST_F(TutorialMainTest, AnyFlagButOneShowsTheTutorialFromItsOpening) {
    // Only 1 means completed, so 2 and -1 act like 0. Start loads the scene, so each flag gets a
    // fresh one.
    for (int flag : {0, 2, -1}) {
        SCOPED_TRACE(flag);
        Build();
        Start(flag);
        EXPECT_TRUE(root->activeSelf());
        EXPECT_FALSE(doomed->destroyed());
        EXPECT_TRUE(parts["firstText"]->activeSelf());
    }
}

}  // namespace
