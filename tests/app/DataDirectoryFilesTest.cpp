// Whatever lies in the data directory under the names the game reads, a start and a delivery
// of the reminders go on: a named pipe, a link to a device that never ends or a file far
// larger than any the game writes is kept aside, with one short printable line, and the game
// starts that file afresh.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "platform/Excerpt.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"
#include "support/Program.h"

namespace {
namespace fs = std::filesystem;

// A hang shows as a kill after this long; a start takes well under a second.
constexpr double kHangSeconds = 60;

struct Spoiled {
    const char* what;
    const char* file;  // in the data directory
    std::function<void(const fs::path&)> make;
    bool deliver;  // --deliver-reminders instead of a start
};
void PrintTo(const Spoiled& s, std::ostream* out) { *out << s.what; }

void NamedPipe(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }
void EndlessDevice(const fs::path& p) { fs::create_symlink("/dev/zero", p); }
void Huge(const fs::path& p) {
    WriteTextFileAtomically(p.string(), "");
    fs::resize_file(p, 64u << 20);  // sparse: no disk is used
}

class DataDirectoryFileTest : public ::testing::TestWithParam<Spoiled> {};

TEST_P(DataDirectoryFileTest, IsKeptAsideWithOneLineAndTheGameGoesOn) {
    const Spoiled& s = GetParam();
    ScratchDirectory dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    s.make(data / s.file);
    WriteTextFileAtomically(dir / "s.txt", "frames 1\n");
    const std::vector<std::string> args =
        s.deliver
            ? std::vector<std::string>{"--deliver-reminders", "--data-dir", data, "--clock", "2024-05-01T12:00:00"}
            : std::vector<std::string>{"--headless",          "--data-dir", data,         "--clock",
                                       "2024-05-01T12:00:00", "--script",   dir / "s.txt"};
    const ProgramOutcome o = RunProgram(args, dir.path(), {}, kHangSeconds);
    ASSERT_NE(o.signal, SIGKILL) << "hung on " << s.file;
    EXPECT_EQ(o.status, 0) << o.err.substr(0, 300);

    // One line naming the file and where it went, short and printable.
    ASSERT_FALSE(o.err.empty());
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err.substr(0, 300);
    const std::string line = o.err.substr(0, o.err.size() - 1);
    EXPECT_LT(line.size(), 400u);
    EXPECT_EQ(Excerpt(line, line.size()), line) << "not printable UTF-8";
    EXPECT_NE(line.find((data / s.file).string()), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("kept it beside as ") + s.file + ".corrupt-"), std::string::npos) << line;
    const std::string aside = (data / s.file).string() + ".corrupt-";
    const auto kept = std::count_if(fs::directory_iterator(data), fs::directory_iterator(),
                                    [&](const auto& e) { return e.path().string().rfind(aside, 0) == 0; });
    EXPECT_EQ(kept, 1);

    // The start went on and wrote the file afresh.
    if (!s.deliver) {
        EXPECT_TRUE(fs::exists(data / "Save.json"));
        if (std::string(s.file) == "Reminders.json") {
            const std::string schedule = ReadTextFile(data / s.file).value_or("");
            EXPECT_NE(schedule.find("\"id\": 10005"), std::string::npos) << schedule.substr(0, 300);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DataDirectoryFileTest,
                         ::testing::Values(Spoiled{"language pipe", "language.txt", NamedPipe, false},
                                           Spoiled{"language device", "language.txt", EndlessDevice, false},
                                           Spoiled{"huge language", "language.txt", Huge, false},
                                           Spoiled{"reminders pipe", "Reminders.json", NamedPipe, false},
                                           Spoiled{"reminders device", "Reminders.json", EndlessDevice, false},
                                           Spoiled{"huge reminders", "Reminders.json", Huge, false},
                                           Spoiled{"reminders pipe at delivery", "Reminders.json", NamedPipe, true},
                                           Spoiled{"reminders device at delivery", "Reminders.json", EndlessDevice,
                                                   true}),
                         [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
