// How a session of the real program ends: a polite stop (SIGTERM, SIGINT, SIGHUP) saves,
// headless and in a window; a last save that failed is an exit status of 1 and one line
// naming the data directory, with the old save untouched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"
#include "support/Program.h"
#include "support/SmallDisk.h"

namespace {
namespace fs = std::filesystem;

// A private X server for window runs: Xvfb on a free display number it picks itself.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "640x1000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        char buf[32] = {};
        ssize_t n = 0;
        if (pid_ > 0) n = ::read(fds[0], buf, sizeof buf - 1);  // the number, once it serves
        ::close(fds[0]);
        if (n > 0) display_ = ":" + std::string(buf, static_cast<std::size_t>(n - (buf[n - 1] == '\n' ? 1 : 0)));
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // ":N", or empty when no server could be started.
    const std::string& name() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

struct StopCase {
    int signal;
    bool window;
};
std::string StopText(const StopCase& c) {
    return std::string(strsignal(c.signal)) + (c.window ? " in a window" : " headless");
}
void PrintTo(const StopCase& c, std::ostream* out) { *out << StopText(c); }

class SessionStopTest : public ::testing::TestWithParam<StopCase> {};

// Two taps, then a wait that would last for ever. The frames are so short that no
// autosave falls due before the signal: only the stop itself can save the taps.
TEST_P(SessionStopTest, APoliteStopSavesThePlayAndExitsCleanly) {
    const StopCase c = GetParam();
    std::vector<std::string> env;
    if (c.window) {
        static VirtualDisplay display;  // one server for all window runs, ended at exit
        if (display.name().empty()) GTEST_SKIP() << "Xvfb could not be started, so there is no window to test";
        env.push_back("DISPLAY=" + display.name());
        // Leak checking of the GL driver under the sanitizer build is noise, not our code.
        const char* asan = std::getenv("ASAN_OPTIONS");
        env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
    }
    ScratchDirectory dir;
    // A player past the tutorial, whose save holds no taps yet.
    std::filesystem::create_directories(dir / "data");
    SaveToFile record;
    record.allTutIsCompl = 1;
    WriteTextFileAtomically(dir / "data/Save.json", SaveToJson(record));
    const std::string script = dir / "s.txt";
    WriteTextFileAtomically(script, "click BigButton\nclick BigButton\nprint BalanceLabel\nwait 2000000\n");
    std::vector<std::string> args{"--data-dir", dir / "data", "--script", script, "--frame-time", "0.0001"};
    if (!c.window) args.insert(args.begin(), "--headless");
    Program game(args, dir.path(), env);
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.WaitForOutput("\n", 30)) << "the game did not start";
    game.Signal(c.signal);
    const ProgramOutcome o = game.Wait();
    EXPECT_EQ(o.signal, 0) << "ended by the signal itself";
    EXPECT_EQ(o.status, 128 + c.signal) << o.err;
    EXPECT_NE(o.err.find("purrflux: stopped by SIG"), std::string::npos) << o.err;
    const SaveReadResult saved = SaveFromJson(ReadTextFile(dir / "data/Save.json").value_or(""));
    ASSERT_TRUE(saved.record) << saved.error << "\n" << o.err;
    EXPECT_EQ(saved.record->allClicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionStopTest,
                         ::testing::Values(StopCase{SIGTERM, false}, StopCase{SIGINT, false}, StopCase{SIGHUP, false},
                                           StopCase{SIGTERM, true}, StopCase{SIGINT, true}, StopCase{SIGHUP, true}),
                         [](const auto& info) { return CaseName(StopText(info.param)); });

// A script that stops at a bad line keeps the play before it, as a quit would.
TEST(SessionScriptErrorTest, SavesThePlaySoFarAndExitsWithStatusTwo) {
    ScratchDirectory dir;
    std::filesystem::create_directories(dir / "data");
    SaveToFile record;
    record.allTutIsCompl = 1;
    WriteTextFileAtomically(dir / "data/Save.json", SaveToJson(record));
    const std::string script = dir / "s.txt";
    std::string taps;
    for (int i = 0; i < 5; ++i) taps += "click BigButton\n";
    WriteTextFileAtomically(script, taps + "click NoSuchThing\n");
    const ProgramOutcome o = RunProgram({"--headless", "--data-dir", dir / "data", "--script", script}, dir.path());
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_NE(o.err.find("s.txt:6: click NoSuchThing"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    const SaveReadResult saved = SaveFromJson(ReadTextFile(dir / "data/Save.json").value_or(""));
    ASSERT_TRUE(saved.record) << saved.error;
    EXPECT_EQ(saved.record->allClicks, 5);
}

class SessionFailedSaveTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SessionFailedSaveTest, EndsWithStatusOneAndALineNamingTheDirectory) {
    const std::string how = GetParam();
    ScratchDirectory dir;
    const std::string data = dir / "data";
    SmallDisk disk(data);
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.problem() << ")";
    const std::string saved = SaveToJson(DistinctRecord(3));
    WriteTextFileAtomically(data + "/Save.json", saved);
    if (how == "read-only") {
        ASSERT_TRUE(disk.MakeReadOnly()) << std::strerror(errno);
    }
    if (how == "full") disk.Fill();

    const ProgramOutcome o = RunProgram({"--headless", "--data-dir", data}, dir.path());
    EXPECT_EQ(o.status, 1) << o.err;
    ASSERT_FALSE(o.err.empty());
    const std::string last = o.err.substr(o.err.rfind('\n', o.err.size() - 2) + 1);
    EXPECT_EQ(last.rfind("purrflux: ", 0), 0u) << o.err;
    EXPECT_NE(last.find(data), std::string::npos) << o.err;
    EXPECT_EQ(ReadTextFile(data + "/Save.json"), saved);
    EXPECT_FALSE(fs::exists(data + "/Save.json.bak"));
}

INSTANTIATE_TEST_SUITE_P(Disks, SessionFailedSaveTest, ::testing::Values("read-only", "full"),
                         [](const auto& info) { return std::string(info.param) == "full" ? "Full" : "ReadOnly"; });

}  // namespace
