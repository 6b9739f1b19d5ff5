/*
 * Drives a Scene by hand through Load, Frame, SetActive and Destroy, and checks when component
 * hooks, coroutines, timers and clips run. In the lifecycle tests a Recorder appends its hooks as
 * "name:hook" to the fixture's log, which is compared as a whole sequence; clearing the log limits
 * a check to what follows. The routine tests build their own Scene, and their components store
 * steps instead. Game time moves by the seconds passed to Frame, so results do not depend on how
 * fast the tests run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AnimationPlayer.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "support/Clips.h"

namespace {

// Records every hook it receives, with the object's name, into a shared log.
class Recorder : public Component {
public:
    // Keeps a reference, so that several recorders write one common sequence and the order between
    // objects can be compared.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    // Counted, not logged, so that log comparisons do not depend on how many frames a test runs.
    void Update() override { ++updates; }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    int updates = 0;

private:
    // The name is read when the hook fires, so the object must still be readable during OnDestroy.
    void Note(const char* what) { log_.push_back(gameObject().name() + ":" + what); }
    std::vector<std::string>& log_;
};

struct LifecycleTest : ::testing::Test {
    // Not loaded yet: a test builds its tree first and then calls Load, which wakes what is
    // active.
    Scene scene{Services{}};
    std::vector<std::string> log;
};

TEST_F(LifecycleTest, EveryActiveObjectWakesBeforeAnyIsEnabledOrStarted) {
    auto& a = scene.Create("A");
    auto& b = scene.Create("B", &a);
    a.AddComponent<Recorder>(log);
    b.AddComponent<Recorder>(log);
    scene.Load();
    // Load makes one pass for Awake and a second for OnEnable, parent before child. Start is
    // missing because it waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "B:Awake", "A:OnEnable", "B:OnEnable"}));
    log.clear();
    scene.Frame(1.0 / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "B:Start"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAndStartsOnlyAfterFirstActivation) {
    auto& hidden = scene.Create("Hidden");
    auto& rec = hidden.AddComponent<Recorder>(log);
    // Hidden before Load, so Load passes it over and not even Awake is logged.
    hidden.SetActive(false);
    scene.Load();
    scene.Frame(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rec.updates, 0);

    // Awake and OnEnable run inside this call; only Start is left for the next frame.
    hidden.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden:Awake", "Hidden:OnEnable"}));
    scene.Frame(0.1);
    // Hiding and showing again repeats OnDisable and OnEnable, but Awake and Start run once in a
    // component's life.
    hidden.SetActive(false);
    hidden.SetActive(true);
    scene.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden:Awake", "Hidden:OnEnable", "Hidden:Start", "Hidden:OnDisable",
                                             "Hidden:OnEnable"}));
    // The hidden frame adds nothing; the frame that runs Start also updates, giving 1, and the
    // last frame gives 2.
    EXPECT_EQ(rec.updates, 2);
}

TEST_F(LifecycleTest, ChildOfInactiveParentWakesWithTheParent) {
    auto& parent = scene.Create("P");
    auto& child = scene.Create("C", &parent);
    child.AddComponent<Recorder>(log);
    parent.SetActive(false);
    scene.Load();
    // activeSelf is the object's own flag, which nobody cleared; activeInHierarchy also needs
    // every ancestor to be active.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C:Awake", "C:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndObjectStaysReadable) {
    auto& victim = scene.Create("Victim");
    // Destroys its target from inside an Update and notes at once whether the target still counts
    // as active.
    struct Killer : Component {
        GameObject* target = nullptr;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!target) return;
            scene().Destroy(*target);
            sawAliveAfterDestroy = target->activeInHierarchy();
            // Cleared so that later updates do not ask for the destruction again.
            target = nullptr;
        }
    };
    victim.AddComponent<Recorder>(log);
    auto& killer = scene.Create("Killer").AddComponent<Killer>();
    killer.target = &victim;
    scene.Load();
    scene.Frame(0.1);
    EXPECT_TRUE(killer.sawAliveAfterDestroy);
    // The reference is still used after the frame: destruction sets the flag and runs the hooks,
    // but the object's storage and name remain.
    EXPECT_TRUE(victim.destroyed());
    EXPECT_FALSE(victim.activeInHierarchy());
    EXPECT_EQ(victim.name(), "Victim");
    EXPECT_EQ(scene.FindAny("Victim"), nullptr);
    // Only the last entry is compared, so the test fixes OnDestroy as the final hook without
    // listing those before it.
    EXPECT_EQ(log.back(), "Victim:OnDestroy");
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryWokenComponentAndPauseStopsTheClock) {
    scene.Create("On").AddComponent<Recorder>(log);
    auto& off = scene.Create("Off");
    off.AddComponent<Recorder>(log);
    // Never woken, so neither the pause nor the quit may reach it.
    off.SetActive(false);
    scene.Load();
    log.clear();
    scene.ReportPause(true);
    const double before = scene.time();
    scene.Frame(1.0);
    // Exact equality is right here: a paused frame adds nothing to the clock, however long it is.
    EXPECT_EQ(scene.time(), before);
    scene.ReportPause(false);
    scene.ReportQuit();
    // There is no "On:Start" either: the only frame ran while paused, so the pending Start was
    // held back too.
    EXPECT_EQ(log, (std::vector<std::string>{"On:Pause", "On:Resume", "On:Quit"}));
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryChangeAboveAnObject) {
    auto& a = scene.Create("A");
    auto& b = scene.Create("B", &a);
    auto& c = scene.Create("C", &b);
    auto& other = scene.Create("Other");
    scene.Load();
    a.SetActive(false);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    // B takes its child along, so C now hangs below Other and is active again though nothing was
    // called on C itself.
    b.SetParent(&other);  // out from under the hidden one
    EXPECT_TRUE(c.activeInHierarchy());
    other.SetActive(false);
    EXPECT_FALSE(c.activeInHierarchy());
    // Directly under the root, C no longer depends on Other, which is still hidden.
    c.SetParent(&scene.root());
    EXPECT_TRUE(c.activeInHierarchy());
    auto& late = scene.Create("Late", &other);  // created below a hidden object
    EXPECT_FALSE(late.activeInHierarchy());
    other.SetActive(true);
    EXPECT_TRUE(late.activeInHierarchy());
    scene.Destroy(other);
    EXPECT_TRUE(late.activeInHierarchy());  // until the end of the frame
    scene.Frame(0.1);
    // Destroying Other takes its whole subtree with it: Late, created there, and B, moved there
    // earlier.
    EXPECT_FALSE(late.activeInHierarchy());
    EXPECT_FALSE(b.activeInHierarchy());
}

// Each phase of a frame (starts and updates, then clips) takes the objects that were
// active when it began: one shown during a phase joins at the next.
TEST_F(LifecycleTest, AnObjectShownDuringTheUpdatesIsFirstUpdatedNextFrame) {
    struct Shower : Component {
        GameObject* target = nullptr;
        void Update() override {
            if (target) target->SetActive(true);
            target = nullptr;
        }
    };
    auto& before = scene.Create("Before");  // earlier in tree order than the one showing it
    auto& shower = scene.Create("Shower").AddComponent<Shower>();
    auto& after = scene.Create("After");
    auto& early = before.AddComponent<Recorder>(log);
    auto& late = after.AddComponent<Recorder>(log);
    scene.Load();
    scene.Frame(0.1);  // both start
    before.SetActive(false);
    after.SetActive(false);
    // Taken as baselines, so the checks below count only updates made after both objects were
    // hidden.
    const int earlyUpdates = early.updates, lateUpdates = late.updates;
    shower.target = &after;
    scene.Frame(0.1);
    EXPECT_EQ(late.updates, lateUpdates);  // shown halfway through: not this frame
    scene.Frame(0.1);
    // After was already active when this frame's updates began, so it gets exactly one.
    EXPECT_EQ(late.updates, lateUpdates + 1);
    EXPECT_EQ(early.updates, earlyUpdates);
}

// Clips run after the frame's code: a clip on an object shown by an Update plays this
// frame, one on an object shown by another clip's event next frame.
TEST_F(LifecycleTest, ClipsGoByWhatWasShownWhenTheirPhaseBegan) {
    struct Shower : Component {
        GameObject* target = nullptr;
        void Update() override {
            if (target) target->SetActive(true);
            target = nullptr;
        }
    };
    // Created first, so its clip runs ahead of ByClip's in tree order. ByClip would tick in the
    // same frame if the phase looked at activity as it went along.
    auto& opener = scene.Create("Opener");
    auto& shower = scene.Create("Shower").AddComponent<Shower>();
    auto& byClip = scene.Create("ByClip");
    auto& byUpdate = scene.Create("ByUpdate");
    int byClipTicks = 0, byUpdateTicks = 0;
    auto& openerPlayer = opener.AddComponent<AnimationPlayer>();
    // The clip has to reach its "show" event within the first 0.1 s frame, since ByClip is
    // expected to be active after it.
    AddClip(openerPlayer, "Go", 0.05f, "show");
    openerPlayer.Bind("show", [&] { byClip.SetActive(true); });
    for (auto [object, ticks] : {std::pair{&byClip, &byClipTicks}, std::pair{&byUpdate, &byUpdateTicks}}) {
        auto& player = object->AddComponent<AnimationPlayer>();
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Tick";
        clip->duration = 1.0f;
        // An event at time zero fires as soon as the clip first advances, so the counter tells
        // whether it ran in a given frame. The 1 s duration outlasts both frames, so no second
        // pass can add a tick.
        clip->events.push_back({0.0f, "tick"});
        player.AddClip(clip);
        // The pointer is captured by value because the loop variable ends with each iteration,
        // while the counters live until the end of the test.
        player.Bind("tick", [ticks] { ++*ticks; });
        // Started before the object is hidden; the clip waits there and runs once the object is
        // shown.
        player.Play("Tick");
        object->SetActive(false);
    }
    scene.Load();
    openerPlayer.Play("Go");
    shower.target = &byUpdate;
    scene.Frame(0.1);
    EXPECT_TRUE(byClip.activeInHierarchy());
    // ByUpdate was shown in the update phase, before the clip phase began, so it ticks now. ByClip
    // was shown inside the clip phase and has to wait for the next frame.
    EXPECT_EQ(byUpdateTicks, 1);
    EXPECT_EQ(byClipTicks, 0);
    scene.Frame(0.1);
    EXPECT_EQ(byClipTicks, 1);
}

TEST_F(LifecycleTest, ComponentsWokenInAnyOrderStartInTreeOrder) {
    auto& first = scene.Create("First");
    auto& second = scene.Create("Second");
    first.AddComponent<Recorder>(log);
    second.AddComponent<Recorder>(log);
    first.SetActive(false);
    second.SetActive(false);
    scene.Load();
    // Woken in the reverse of tree order, so starting in waking order would give Second before
    // First.
    second.SetActive(true);
    first.SetActive(true);
    log.clear();
    scene.Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"First:Start", "Second:Start"}));
}

TEST_F(LifecycleTest, AComponentWithoutFrameWorkIsLeftOutAndOneAddedLaterIsUpdated) {
    auto& o = scene.Create("O");
    // A plain Component overrides no hooks, so the object has no frame work until the Recorder is
    // added.
    o.AddComponent<Component>();
    scene.Load();
    for (int i = 0; i < 3; ++i) scene.Frame(0.1);
    auto& added = o.AddComponent<Recorder>(log);  // wakes at once, starts next frame
    scene.Frame(0.1);
    scene.Frame(0.1);
    EXPECT_EQ(added.updates, 2);
}

// Routines and timers on the game clock.
class Ticker : public Component {
public:
    // Tick stores game times, which are not negative, while Twice stores -1 and -2, so the two
    // cannot be confused.
    std::vector<double> steps;
    int repeats = 0;
    bool delayed = false;
    // Never finishes by itself; it runs until the scene stops it.
    Routine Tick() {
        for (;;) {
            steps.push_back(scene().time());
            co_await WaitSeconds{0.1};
        }
    }
    Routine Twice() {
        steps.push_back(-1);
        co_await WaitSeconds{1.0};
        steps.push_back(-2);
    }
};

TEST(RoutineTest, FirstStepRunsAtOnceAndWaitsFollowTheGameClock) {
    Scene scene{Services{}};
    auto& t = scene.Create("T").AddComponent<Ticker>();
    scene.Load();
    t.StartCoroutine(t.Tick());
    ASSERT_EQ(t.steps.size(), 1u);  // at once, before any frame
    // Six frames make one wait, so the tenth wait ends exactly on the sixtieth frame. If rounding
    // delayed a wait by one frame, the last step would be missed and the count would be 10.
    for (int i = 0; i < 60; ++i) scene.Frame(1.0 / 60);
    // Once at start and then every 0.1 s of game time: 1 + 10 steps in one second.
    EXPECT_EQ(t.steps.size(), 11u);
}

TEST(RoutineTest, RoutineEndsAndStopsWithItsObject) {
    Scene scene{Services{}};
    auto& obj = scene.Create("T");
    auto& t = obj.AddComponent<Ticker>();
    scene.Load();
    t.StartCoroutine(t.Twice());
    scene.Frame(0.5);
    EXPECT_EQ(t.steps, (std::vector<double>{-1}));
    // Two frames of 0.5 s add up to exactly 1.0 s, which must be enough to end the wait.
    scene.Frame(0.5);
    EXPECT_EQ(t.steps, (std::vector<double>{-1, -2}));

    t.StartCoroutine(t.Tick());
    obj.SetActive(false);
    obj.SetActive(true);
    // Counted after the restart, because Tick's first step has already run inside StartCoroutine.
    const size_t count = t.steps.size();
    // Ten times the routine's wait, so a routine that had survived would certainly add a step.
    scene.Frame(1.0);
    EXPECT_EQ(t.steps.size(), count);  // deactivation stopped it
}

// A routine that hides its own object: the rest of that step runs, and then nothing more.
class SelfHider : public Component {
public:
    std::vector<int> steps;
    Routine HideAt(int hideAtStep) {
        for (int step = 1;; ++step) {
            // This stops the routine while it is still executing, so its state has to stay alive
            // until the next co_await: the line below still uses both the step and the component.
            if (step == hideAtStep) gameObject().SetActive(false);
            steps.push_back(step);
            co_await WaitSeconds{0.1};
        }
    }
};

TEST(RoutineTest, RoutineThatHidesItsOwnObjectFinishesThatStepAndStops) {
    // With 1 the object is hidden inside StartCoroutine, before that call has returned; with 3 it
    // is hidden when a frame resumes the routine.
    for (const int hideAt : {1, 3}) {  // in its first step, and in a later one
        Scene scene{Services{}};
        auto& obj = scene.Create("T");
        auto& r = obj.AddComponent<SelfHider>();
        scene.Load();
        r.StartCoroutine(r.HideAt(hideAt));
        for (int i = 0; i < 10; ++i) scene.Frame(0.1);
        // Showing the object again must not revive the stopped routine, so the ten frames that
        // follow add no steps.
        obj.SetActive(true);
        for (int i = 0; i < 10; ++i) scene.Frame(0.1);
        std::vector<int> expected;
        for (int step = 1; step <= hideAt; ++step) expected.push_back(step);
        EXPECT_EQ(r.steps, expected) << "hidden at step " << hideAt;
    }
}

TEST(RoutineTest, DelayedAndRepeatingCalls) {
    Scene scene{Services{}};
    auto& t = scene.Create("T").AddComponent<Ticker>();
    scene.Load();
    t.Invoke([&] { t.delayed = true; }, 0.6);
    // First due at 180 s and then every 180 s; the name is what CancelInvoke looks for.
    t.InvokeRepeating([&] { ++t.repeats; }, 180.0, 180.0, "present");
    for (int i = 0; i < 35; ++i) scene.Frame(1.0 / 60);  // 0.583 s
    EXPECT_FALSE(t.delayed);
    // The 36th frame lands on 0.6 s itself, where rounding could go either way; the 37th, at 0.617
    // s, is clearly past it.
    for (int i = 0; i < 2; ++i) scene.Frame(1.0 / 60);
    EXPECT_TRUE(t.delayed);
    for (int i = 0; i < 600; ++i) scene.Frame(1.0);
    // The clock stands at about 600.6 s, so the calls at 180, 360 and 540 s have run.
    EXPECT_EQ(t.repeats, 3);
    t.CancelInvoke("present");
    // Runs to about 1000.6 s, past 720 and 900 s, where two more calls would have come.
    for (int i = 0; i < 400; ++i) scene.Frame(1.0);
    EXPECT_EQ(t.repeats, 3);
}

}  // namespace
