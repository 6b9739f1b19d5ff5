// The purrflux program itself, headless: exit statuses and messages a caller relies on.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/CaseNames.h"

// The tests pass the environment to the program by hand, so that they can take variables out or
// add some.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the program could not be started or was ended by a signal, which no
// real exit status can equal.
struct Outcome {
    int status = -1;
    std::string out, err;
};

class ScriptProgramTest : public ::testing::Test {
protected:
    ScriptProgramTest() {
        // The process number and the test name keep tests that run side by side apart. The name of
        // a test with parameters contains a slash, so the directory may be two levels deep, which
        // create_directories allows for.
        dir = fs::temp_directory_path() / ("purrflux-program-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process numbers come round again, so an earlier run that was killed may have left a
        // directory of this name.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ScriptProgramTest() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before a program is pointed at it.
        std::ofstream(dir / name) << text;
        return dir / name;
    }

    // Runs purrflux with `args`; `withDisplay` false takes DISPLAY and WAYLAND_DISPLAY away;
    // `extraEnv` entries ("NAME=value") are added.
    Outcome Run(std::vector<std::string> args, bool withDisplay = true, std::vector<std::string> extraEnv = {}) {
        args.insert(args.begin(), PURRFLUX_BINARY);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            // Compares the beginning of the entry including the equals sign, so only these two
            // variables are dropped and not others whose names contain DISPLAY.
            if (!withDisplay && (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0)) continue;
            env.push_back(v);
        }
        env.insert(env.end(), extraEnv.begin(), extraEnv.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Output goes to files and not pipes, so a program that prints a lot cannot block while
        // nobody reads. Truncating them means a second run in the same test sees only its own
        // output.
        posix_spawn_file_actions_addopen(&actions, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // These arrays point into the strings of args and env, which must not change until the
        // program has been started. Both need a null pointer at the end.
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = 0;
        Outcome o;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            // Waiting comes before the files are read, so the output is complete. A crash is not
            // an exit and leaves -1.
            if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) o.status = WEXITSTATUS(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        o.out = Slurp(dir / "out.txt");
        o.err = Slurp(dir / "err.txt");
        return o;
    }

    // A file that cannot be opened gives an empty string.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
};

TEST_F(ScriptProgramTest, HeadlessScriptTakesScreenshotsWithTheSoftwareRenderer) {
    const fs::path shot = dir / "shot.png", last = dir / "last.png";
    const fs::path script = Write("s.txt", "frames 3\nscreenshot " + shot.string() + "\n");
    const Outcome o = Run({"--headless", "--script", script.string(), "--data-dir", (dir / "data").string(),
                           "--screenshot-on-exit", last.string(), "--size", "360x640"});
    ASSERT_EQ(o.status, 0) << o.err;
    // The picture taken by the script and the one taken on exit must both have the size asked for
    // with --size.
    for (const fs::path& p : {shot, last}) {
        SDL_Surface* s = IMG_Load(p.c_str());
        ASSERT_NE(s, nullptr) << p;
        EXPECT_EQ(s->w, 360);
        EXPECT_EQ(s->h, 640);
        SDL_FreeSurface(s);
    }
}

// One way to be turned away. Rows may leave out the last field, which then keeps its default.
struct Refusal {
    const char* what;
    std::vector<std::string> args;
    const char* script;  // written to s.txt when not null
    bool withDisplay;
    int status;
    const char* mentions;
    bool withoutFonts = false;
};
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

// Takes Run, Write and the directory from the plain fixture and adds the parameter, so the tests
// without parameters can go on using that fixture alone.
class ScriptProgramRefusalTest : public ScriptProgramTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ScriptProgramRefusalTest, ExitsWithStatusAndOneLine) {
    const Refusal& r = GetParam();
    std::vector<std::string> args = r.args;
    if (r.script) {
        args.push_back("--script");
        args.push_back(Write("s.txt", r.script).string());
    }
    args.push_back("--data-dir");
    args.push_back((dir / "data").string());
    std::vector<std::string> env;
    if (r.withoutFonts)  // fontconfig told of no font directories at all
        env.push_back("FONTCONFIG_FILE=" +
                      Write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n").string());
    // Called with the row's own choice of display; the data directory was given last, after any
    // script.
    const Outcome o = Run(args, r.withDisplay, env);
    EXPECT_EQ(o.status, r.status) << r.what << ": " << o.err;
    EXPECT_NE(o.err.find(r.mentions), std::string::npos) << r.what << ": " << o.err;
    EXPECT_EQ(o.err.rfind("purrflux: ", 0), 0u) << o.err;
    // The refusal is the last line: nothing is said after it.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err.substr(o.err.rfind("purrflux: "));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptProgramRefusalTest,
    ::testing::Values(
        Refusal{"unknown option", {"--headless", "--turbo"}, nullptr, true, 2, "unknown option '--turbo'"},
        Refusal{"bad script line", {"--headless"}, "frames 2\n\nwait later\n", true, 2, "s.txt:3: wait needs"},
        Refusal{"no display", {}, "frames 1\n", false, 1, "no display found; run it under Xvfb"},
        Refusal{
            "missing script", {"--headless", "--script", "/nonexistent/s.txt"}, nullptr, true, 2, "/nonexistent/s.txt"},
        Refusal{"no fonts", {"--headless"}, nullptr, true, 1, "install the Debian package fonts-dejavu-core", true}),
    [](const auto& info) { return CaseName(info.param.what); });

// The script quits on its first line, so a program that parsed while playing would end well and
// never meet the second. Status 2 shows that the whole script is read first.
TEST_F(ScriptProgramTest, BadScriptIsRefusedBeforeTheGameRuns) {
    const fs::path data = dir / "data";
    const Outcome o =
        Run({"--headless", "--script", Write("s.txt", "quit\nfly away\n").string(), "--data-dir", data.string()});
    EXPECT_EQ(o.status, 2);
    // Nothing was loaded or saved: the data directory was not even made.
    EXPECT_FALSE(fs::exists(data));
}

TEST_F(ScriptProgramTest, LangIsAOneRunChoiceInAnyLetterCaseWhileTheButtonsChoiceIsKept) {
    const std::string data = (dir / "data").string();
    const std::string show = "wait 0.2\nprint IncomeLabel\nprint LanguageButtonCaption\n";
    // A fixed locale keeps the language of the machine running the tests from deciding what a run
    // without --lang shows.
    const std::vector<std::string> quietLocale{"LC_ALL=C", "LANG=C"};
    // All the runs share one data directory, so what one of them saves is what the next one starts
    // from.
    auto run = [&](std::vector<std::string> extra, const std::string& script) {
        std::vector<std::string> args{"--headless", "--data-dir", data, "--script", Write("s.txt", script).string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return Run(args, true, quietLocale);
    };
    std::string tutorial;  // a new player's tutorial covers the screen until tapped through
    for (int i = 0; i < 8; ++i) tutorial += "click Tutorial\n";
    Outcome o = run({"--lang", "kOrEaN"}, tutorial + show);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "PF 초당: +0\n한국어\n");
    // No tutorial taps are needed from here on, as the save remembers that it was passed.
    o = run({}, show);
    EXPECT_EQ(o.out, "PF per sec: +0\nEnglish\n");  // the next plain run is not in Korean
    // The run starts in English and one press of the button moves on to Russian. That choice is
    // saved, whereas the one from --lang was not.
    o = run({"--lang", "english"}, "click LanguageButton\n" + show);
    EXPECT_EQ(o.out, "PF в сек: +0\nРусский\n");
    o = run({}, show);
    EXPECT_EQ(o.out, "PF в сек: +0\nРусский\n");  // the button's choice is kept
}

TEST_F(ScriptProgramTest, HelpDescribesTheScriptCommands) {
    // Help counts as success and goes to standard output, not to the error stream.
    const Outcome o = Run({"--help"});
    EXPECT_EQ(o.status, 0);
    for (const char* word : {"--headless", "--script", "--clock", "click NAME", "tap X Y", "screenshot FILE.png"})
        EXPECT_NE(o.out.find(word), std::string::npos) << word;
}

}  // namespace
