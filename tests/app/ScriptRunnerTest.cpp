/*
 * Plays short scripts with ScriptRunner on a small scene built by hand and checks what the
 * commands do, print and report when they fail. A test hands its text to Run, which parses and
 * plays it; the runner asks FakeHost for frames, and the host counts them and passes them to the
 * scene. Printed text gathers in `out`, presses of the big button in `clicks`. All of this lives
 * as long as the fixture, so a second Run in one test goes on where the first stopped.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "support/CaseNames.h"

namespace {

class FakeHost : public ScriptHost {
public:
    explicit FakeHost(Scene& scene) : scene_(scene) {}
    void RunFrame(double dt) override {
        ++frames;
        scene_.Frame(dt);
        // Checked after the frame has run, so closeAfter = 3 still lets the third frame finish. A
        // negative value leaves the window open.
        if (closeAfter >= 0 && frames >= closeAfter) closed = true;
    }
    void SaveScreenshot(const std::string& path) override {
        // A plain runtime_error, while Run catches ScriptError: the message reaches a test only if
        // the runner rethrows it with the script's name and line.
        if (path.find("unwritable") != std::string::npos) throw std::runtime_error("cannot write " + path);
        shots.push_back(path);
    }
    bool CloseRequested() const override { return closed; }

    int frames = 0;
    int closeAfter = -1;
    bool closed = false;
    std::vector<std::string> shots;

private:
    Scene& scene_;
};

// A counter button under a window that covers its right half, a button that is
// switched off, and labels.
class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        GameObject& big = scene.Create("BigButton", nullptr, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 200}));
        big.AddComponent<Image>();
        big.AddComponent<Button>().onClick.push_back([this] {
            ++clicks;
            label->text = "Purrflux: " + std::to_string(clicks);
        });
        GameObject& hud = scene.Create("Hud");
        label = &scene.Create("BalanceLabel", &hud).AddComponent<Label>();
        label->text = "Purrflux: 0";
        GameObject& card = scene.Create("Card", nullptr, LayoutRect::At({0.2f, 0.1f}, {0, 0}, {100, 100}));
        scene.Create("Caption", &card).AddComponent<Label>().text = "inside";
        GameObject& off = scene.Create("Off", nullptr, LayoutRect::At({0.2f, 0.9f}, {0, 0}, {100, 100}));
        off.AddComponent<Button>().interactable = false;
        scene.Create("Plain", nullptr, LayoutRect::At({0.8f, 0.9f}, {0, 0}, {100, 100}));
        // Starts inactive so that the button is free to press. One test switches it on as an
        // obstacle; "click Window" and "print Window" depend on it being off.
        cover = &scene.Create("Window", nullptr, LayoutRect::At({0.5f, 0.5f}, {150, 0}, {400, 400}));
        cover->AddComponent<Image>().blocksPointer = true;
        cover->SetActive(false);
        scene.Load();
    }

    // Runs a script; returns the error message, or "" when it ran through.
    std::string Run(const std::string& text) {
        try {
            // The runner is new for every call, but host.frames and `out` carry over, so later
            // expectations in a test are running totals.
            ScriptRunner(scene, host, 1.0 / 60, out).Run(ParseScript(text, "t.txt"));
            return "";
        } catch (const ScriptError& e) {
            return e.what();
        }
    }

    // Must stay above `host`, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    Scene scene{Services{}};
    FakeHost host{scene};
    std::ostringstream out;
    Label* label = nullptr;
    GameObject* cover = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerTest, ClickPressesThroughHitTestingAndRunsOneFrame) {
    EXPECT_EQ(Run("click BigButton\nclick BigButton\nprint BalanceLabel\n"), "");
    EXPECT_EQ(clicks, 2);
    // One frame for each click; print runs none.
    EXPECT_EQ(host.frames, 2);
    EXPECT_EQ(out.str(), "Purrflux: 2\n");
}

TEST_F(ScriptRunnerTest, ClickThatWouldNotReachTheButtonIsAnError) {
    cover->SetActive(true);  // covers the big button's centre
    const std::string e = Run("frames 1\nclick BigButton\n");
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(e.rfind("script t.txt:2: click BigButton: ", 0), 0u) << e;
    EXPECT_NE(e.find("would reach no button"), std::string::npos) << e;
    EXPECT_EQ(clicks, 0);
}

struct ClickError {
    const char* script;
    const char* mentions;
};
// GoogleTest finds this by argument lookup and uses it to show a failing case as text; otherwise
// it would dump the struct's bytes.
void PrintTo(const ClickError& c, std::ostream* out) { *out << '"' << c.script << "\": " << c.mentions; }

class ScriptClickErrorTest : public ScriptRunnerTest, public ::testing::WithParamInterface<ClickError> {};

TEST_P(ScriptClickErrorTest, NamesTheLineAndWhy) {
    const std::string e = Run(std::string("wait 0.1\n") + GetParam().script + "\n");
    EXPECT_EQ(e.rfind("script t.txt:2: ", 0), 0u) << e;
    EXPECT_NE(e.find(GetParam().mentions), std::string::npos) << e;
    EXPECT_EQ(host.frames, 6);  // the wait ran, the bad command did not
}

// Test names may hold only letters, digits and underscores, so the script text goes through
// CaseName.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptClickErrorTest,
    ::testing::Values(ClickError{"click Nobody", "no such object"}, ClickError{"click Window", "not active"},
                      ClickError{"click Plain", "has no button"}, ClickError{"click Off", "not interactable"},
                      ClickError{"print Nobody", "no such object"}, ClickError{"print Plain", "has no label"},
                      ClickError{"screenshot unwritable/x.png", "cannot write"}),
    [](const auto& info) { return CaseName(info.param.script); });

TEST_F(ScriptRunnerTest, TapUsesReferenceCoordinatesFromTheBottom) {
    // Unlike click, a tap that hits nothing is no error and still runs its frame, hence 2 frames
    // for 1 press.
    EXPECT_EQ(Run("tap 360 640\ntap 360 100\n"), "");  // the centre, then empty space
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(host.frames, 2);
}

TEST_F(ScriptRunnerTest, PrintReadsTheFirstLabelBelowAndHiddenOnes) {
    EXPECT_EQ(Run("print Card\nprint Hud/BalanceLabel\n"), "");
    cover->AddComponent<Label>().text = "closed\nwindow";
    EXPECT_EQ(Run("print Window\n"), "");
    EXPECT_EQ(out.str(), "inside\nPurrflux: 0\nclosed window\n");  // always one line
}

TEST_F(ScriptRunnerTest, WaitRunsFramesForItsGameTimeEvenWhilePaused) {
    EXPECT_EQ(Run("wait 0.5\n"), "");
    EXPECT_EQ(host.frames, 30);
    EXPECT_NEAR(scene.time(), 0.5, 1e-9);
    // The same 30 frames run again, 60 in total, while scene time stays at 0.5: the wait cannot be
    // measured by the scene's clock.
    EXPECT_EQ(Run("pause\nwait 0.5\nresume\n"), "");  // ends although game time stands still
    EXPECT_EQ(host.frames, 60);
    EXPECT_NEAR(scene.time(), 0.5, 1e-9);
    EXPECT_FALSE(scene.paused());
}

TEST_F(ScriptRunnerTest, PressOrKeyWhilePausedIsAnError) {
    for (const char* input : {"click BigButton", "tap 360 640", "key back"}) {
        const std::string e = Run(std::string("pause\n") + input + "\nresume\nframes 1\n");
        EXPECT_EQ(e.rfind("script t.txt:2: the game is paused", 0), 0u) << input << ": " << e;
        scene.ReportPause(false);
        EXPECT_EQ(Run("frames 1\n"), "");
        EXPECT_EQ(clicks, 0) << input;  // nothing was left queued for later
    }
}

TEST_F(ScriptRunnerTest, BackKeyIsSeenByTheNextFrame) {
    struct BackWatcher : Component {
        int seen = 0;
        void Update() override { seen += scene().input().BackKeyDown(); }
    };
    auto& watcher = scene.Create("Watcher").AddComponent<BackWatcher>();
    // Two frames run but the watcher, which adds one for each frame with the key down, must count
    // 1: the key lasts a single frame.
    EXPECT_EQ(Run("key back\nframes 2\n"), "");
    EXPECT_EQ(watcher.seen, 1);
}

TEST_F(ScriptRunnerTest, QuitAndAClosedWindowEndTheScript) {
    EXPECT_EQ(Run("screenshot a.png\nquit\nscreenshot b.png\n"), "");
    EXPECT_EQ(host.shots, std::vector<std::string>{"a.png"});
    // No frame has run yet, as screenshots and quit need none, so the window closes at the third
    // of the 100 frames. That ends the script without an error, and before the click.
    host.closeAfter = 3;
    EXPECT_EQ(Run("frames 100\nclick BigButton\n"), "");
    EXPECT_EQ(host.frames, 3);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
