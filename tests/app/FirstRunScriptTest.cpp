// The real purrflux program, headless, scripted on one data directory as the README says: the
// first run taps through the tutorial, later runs start at the game, and the rating prompt's
// store page is printed, not opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "platform/TextFile.h"
#include "rewards/StorePage.h"

extern char** environ;

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome Play(const ScratchDirectory& dir, const std::string& script) {
    WriteTextFileAtomically(dir / "script.txt", script);
    std::vector<std::string> args = {PURRFLUX_BINARY, "--headless", "--data-dir",
                                     dir / "data",    "--script",   dir / "script.txt"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Outcome o;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int raw = 0;
        if (waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) o.status = WEXITSTATUS(raw);
    }
    posix_spawn_file_actions_destroy(&actions);
    o.out = ReadTextFile(dir / "out.txt").value_or("");
    o.err = ReadTextFile(dir / "err.txt").value_or("");
    return o;
}

TEST(FirstRunScriptTest, TheTutorialIsTappedAwayOnceAndTheStorePageIsOnlyPrinted) {
    ScratchDirectory dir;
    const std::string tapTheCat = "click BigButton\nwait 0.2\nprint BalanceLabel\n";

    Outcome first = Play(dir, tapTheCat);
    EXPECT_EQ(first.status, 2);
    EXPECT_NE(first.err.find("would reach the button of 'Tutorial'"), std::string::npos) << first.err;

    std::string pastTheTutorial;
    for (int i = 0; i < 8; ++i) pastTheTutorial += "click Tutorial\n";
    first = Play(dir, pastTheTutorial + tapTheCat);
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "Purrflux: 1\n");

    // The save remembers it: the next run's very first line reaches the big cat.
    const Outcome second = Play(dir, tapTheCat + "wait 600\nshown RateWindow\nclick RateYes\n");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "Purrflux: 2\nshown\n");
    const std::string url = *store_page::UrlFor(store_page::Identifier());
    EXPECT_EQ(second.err, "purrflux: headless, not opening " + url + "\n");
}

}  // namespace
