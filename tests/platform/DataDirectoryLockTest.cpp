// One game per data directory, and no temporary files left behind by killed runs.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/TextFile.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "support/Program.h"

namespace {
namespace fs = std::filesystem;

// Goes by file name alone, through the predicate the first test pins down, so a folder or link
// with such a name would count too. A set gives the kill test below a count and an emptiness check
// that don't depend on directory order.
std::set<std::string> Temporaries(const fs::path& dir) {
    std::set<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (IsTemporaryFileName(e.path().filename().string())) found.insert(e.path().filename().string());
    return found;
}

TEST(DataDirectoryLockTest, TemporaryNamesAreOnlyThoseOfInterruptedWrites) {
    for (const char* name :
         {".Save.json.123.tmp", ".Save.json.bak.9.tmp", ".language.txt.4194304.tmp", ".purrflux-write-check-77"})
        EXPECT_TRUE(IsTemporaryFileName(name)) << name;
    // Each name misses the pattern by one part, such as the leading dot, a purely numeric tail or
    // a name between the dot and the number. A set-aside .Save.json.corrupt- file must not match
    // either, since a name that matches may be deleted.
    for (const char* name : {"Save.json", "Save.json.tmp", ".Save.json.tmp", "..1.tmp", ".Save.json.12x.tmp",
                             ".Save.json.12.tmp.bak", "notes.1.tmp", ".1.tmp", ".Save.json.corrupt-20260301-100000",
                             ".purrflux-write-check-", ".purrflux-write-check-1a"})
        EXPECT_FALSE(IsTemporaryFileName(name)) << name;
}

TEST(DataDirectoryLockTest, RemovesStaleTemporariesAndNothingElse) {
    ScratchDirectory dir;
    for (const char* name : {".Save.json.123.tmp", ".Save.json.bak.77.tmp", ".purrflux-write-check-5", "Save.json",
                             "Save.json.bak", ".hidden", "keep.1.tmp"})
        std::ofstream(dir / name) << "x";
    // A folder and a link carry matching names but must stay, as only regular files may go. By
    // name alone the count would be 5.
    fs::create_directory(dir / ".folder.1.tmp");
    fs::create_symlink(dir / "Save.json", dir / ".link.2.tmp");
    // The three are .Save.json.123.tmp, .Save.json.bak.77.tmp and .purrflux-write-check-5;
    // keep.1.tmp stays because it has no leading dot.
    EXPECT_EQ(RemoveStaleTemporaries(dir.path()), 3);
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Save.json", "Save.json.bak", ".hidden", "keep.1.tmp", ".folder.1.tmp",
                                           ".link.2.tmp"}));
}

TEST(DataDirectoryLockTest, ASecondLockOnTheSameDirectoryIsRefusedUntilTheFirstEnds) {
    ScratchDirectory dir;
    // Held in an optional so that reset() can end the lock in the middle of the test.
    std::optional<DataDirectoryLock> first;
    first.emplace(dir.path());
    ASSERT_TRUE(first->held()) << first->problem();
    // A lock taken in another process, as a second game would.
    const pid_t child = fork();
    // The child leaves by _exit on both paths, so it neither runs destructors for objects copied
    // from the parent nor carries on with the remaining tests.
    if (child == 0) {
        try {
            DataDirectoryLock second(dir.path());
            _exit(0);
        } catch (const DataDirectoryBusy&) {
            _exit(7);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 7);
    // The child has been waited for by now, so nothing it inherited can still keep the directory
    // busy.
    first.reset();
    EXPECT_TRUE(DataDirectoryLock(dir.path()).held());
}

// The real game: a second one on the same data directory says so and exits 1, touching nothing.
TEST(DataDirectoryLockTest, SecondGameOnOneDataDirectoryIsRefused) {
    ScratchDirectory dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::string saved = SaveToJson(DistinctRecord(1));
    WriteTextFileAtomically((data / "Save.json").string(), saved);
    const DataDirectoryLock running(data.string());  // the first game, holding its directory
    ASSERT_TRUE(running.held());
    const ProgramOutcome o = RunProgram({"--headless", "--data-dir", data.string()}, dir.path());
    EXPECT_EQ(o.status, 1) << o.err;
    EXPECT_EQ(o.err, "purrflux: another game is already running with the data directory " + data.string() + "\n");
    EXPECT_EQ(ReadTextFile((data / "Save.json").string()), saved);
    // Equal text in Save.json would not reveal a new file beside it, so the backup is checked
    // separately.
    EXPECT_FALSE(fs::exists(data / "Save.json.bak"));
}

// Processes killed while saving leave their temporary files; the next game removes them.
TEST(DataDirectoryLockTest, StartRemovesTheTemporariesOfKilledSaves) {
    ScratchDirectory dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const std::string texts[2] = {SaveToJson(DistinctRecord(1)), SaveToJson(DistinctRecord(2))};
    WriteTextFileAtomically((data / "Save.json").string(), texts[0]);
    // The fixed seed repeats the same delays each run, but where a kill lands in a write still
    // depends on scheduling, hence the many tries.
    std::mt19937 random(42);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    // Stops at three leftovers or after 300 kills. The count is taken only when no writer is
    // alive, so a file still in use is never mistaken for a leftover.
    for (int kill = 0; kill < 300 && Temporaries(data).size() < 3; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never ends by itself: only SIGKILL stops it, which leaves the child no chance to
            // clean up. The two texts alternate so that successive writes differ.
            for (unsigned i = 0;; ++i) WriteTextFileAtomically((data / "Save.json").string(), texts[i % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        // kill only sends the signal; waiting makes sure the child is gone before the directory is
        // listed again.
        waitpid(child, nullptr, 0);
    }
    // Without a leftover the checks after the game's run would pass while proving nothing.
    ASSERT_FALSE(Temporaries(data).empty()) << "no kill left a temporary file";

    const ProgramOutcome o = RunProgram({"--headless", "--data-dir", data.string()}, dir.path());
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Temporaries(data).empty());
    // Whichever write was cut short, Save.json must still parse as one whole record.
    EXPECT_TRUE(SaveFromJson(ReadTextFile((data / "Save.json").string()).value_or("")).record);
}

}  // namespace
