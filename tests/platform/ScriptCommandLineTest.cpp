/*
 * Checks what a scripted desktop run is set up from: the command-line options with their defaults
 * and refusals, the language taken from the locale, a clock that follows game time, a seeded
 * random source and the data directory. Bad arguments must raise CommandLineError with a message
 * that mentions the offending part. Only the data directory test writes to disk, in a temporary
 * folder of its own.
 */
#include <gtest/gtest.h>

#include <cctype>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "localization/Languages.h"
#include "platform/desktop/DesktopServices.h"

namespace {

// Readable test names for table rows: the row's text with everything but letters and digits
// turned into '_', and its index so names stay unique.
std::string RowName(size_t index, const std::string& text) {
    std::string name;
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    // Without the index both "--clock" rows would be named "__clock", and GoogleTest does not
    // accept duplicate names.
    return name + "_" + std::to_string(index);
}

// The data directory is given in the joined "--name=value" form and the other values as separate
// arguments, so both forms are read. The date exists only because 2024 is a leap year, and the
// safe area fits the screen: 90 + 2190 = 2280, within 2340.
TEST(ScriptCommandLineTest, ReadsEveryOption) {
    // clang-format off
    const CommandLine cl = ParseCommandLine({"--headless", "--script", "s.txt", "--data-dir=/tmp/d", "--clock",
                                             "2024-02-29T23:59:30", "--seed", "42", "--frame-time", "0.05",
                                             "--lang", "German", "--store", "kv", "--ads", "skip",
                                             "--screenshot-on-exit", "end.png", "--size", "1080x2340",
                                             "--safe-area", "0,90,1080,2190"});
    // clang-format on
    EXPECT_TRUE(cl.headless);
    EXPECT_FALSE(cl.help);
    EXPECT_EQ(cl.script, "s.txt");
    EXPECT_EQ(cl.dataDir, "/tmp/d");
    EXPECT_EQ(cl.clock, (LocalDateTime{2024, 2, 29, 23, 59, 30}));
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_DOUBLE_EQ(cl.frameTime, 0.05);
    EXPECT_EQ(cl.language, "German");
    EXPECT_EQ(cl.store, SaveStoreKind::KeyValue);
    EXPECT_EQ(cl.ads, "skip");
    EXPECT_EQ(cl.screenshotOnExit, "end.png");
    EXPECT_EQ(cl.width, 1080);
    EXPECT_EQ(cl.height, 2340);
    EXPECT_EQ(cl.safeArea, (Rect{0, 90, 1080, 2190}));
}

TEST(ScriptCommandLineTest, Defaults) {
    const CommandLine cl = ParseCommandLine({});
    EXPECT_FALSE(cl.headless);
    EXPECT_DOUBLE_EQ(cl.frameTime, 1.0 / 60);
    // Compared with DefaultStore() and not with a fixed kind, so the test holds whichever store is
    // the default.
    EXPECT_EQ(cl.store, DefaultStore());
    EXPECT_EQ(cl.ads, "ready");
    // These stay unset when not given, so the caller can tell a missing option from a chosen
    // value.
    EXPECT_FALSE(cl.seed || cl.clock || cl.script || cl.language || cl.safeArea);
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
}

struct BadArgs {
    std::vector<std::string> args;
    // A piece of text the error message must contain; it also names the test.
    const char* mentions;
};

class ScriptBadCommandLineTest : public ::testing::TestWithParam<BadArgs> {};

TEST_P(ScriptBadCommandLineTest, IsRefusedClearly) {
    // Only CommandLineError is caught. An exception of another type escapes to GoogleTest and
    // fails the row, as does a parse that succeeds.
    try {
        ParseCommandLine(GetParam().args);
        FAIL() << GetParam().mentions;
    } catch (const CommandLineError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

// Several rows sit just past a limit: 4294967296 is 2^32, one more than a 32-bit seed holds; 2023
// has no 29 February; 1e-300 is positive but still refused as a frame time. The safe area starting
// at 10 ends at 10 + 540 = 550, beyond the 540 wide screen used when no size is given.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptBadCommandLineTest,
    ::testing::Values(BadArgs{{"--fly"}, "unknown option '--fly'"}, BadArgs{{"extra"}, "unexpected argument"},
                      BadArgs{{"--script"}, "--script needs a value"}, BadArgs{{"--headless=yes"}, "takes no value"},
                      BadArgs{{"--clock", "2023-02-29T10:00:00"}, "--clock"},
                      BadArgs{{"--clock", "tomorrow"}, "--clock"}, BadArgs{{"--seed", "-1"}, "--seed"},
                      BadArgs{{"--seed", "4294967296"}, "--seed"}, BadArgs{{"--frame-time", "0"}, "--frame-time"},
                      BadArgs{{"--frame-time", "1e-300"}, "--frame-time"},
                      BadArgs{{"--frame-time", "nan"}, "--frame-time"}, BadArgs{{"--lang", "Klingon"}, "Klingon"},
                      BadArgs{{"--store", "cloud"}, "--store"}, BadArgs{{"--ads", "always"}, "--ads"},
                      BadArgs{{"--size", "100"}, "--size"}, BadArgs{{"--size", "0x0"}, "--size"},
                      BadArgs{{"--headless", "--safe-area", "0,90,1080"}, "X,Y,WIDTH,HEIGHT"},
                      BadArgs{{"--headless", "--safe-area", "0,0,0,960"}, "X,Y,WIDTH,HEIGHT"},
                      BadArgs{{"--headless", "--safe-area", "0,0,540,960,"}, "X,Y,WIDTH,HEIGHT"},
                      BadArgs{{"--headless", "--safe-area", "10,0,540,960"}, "beyond the 540x960 screen"},
                      BadArgs{{"--safe-area", "0,0,540,960"}, "needs --headless"}),
    [](const auto& info) { return RowName(info.index, info.param.mentions); });

TEST(ScriptCommandLineTest, DeviceLanguageComesFromTheLocale) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_DE.UTF-8", "German"},  {"ru_RU", "Russian"},      {"zh_CN.GB2312", "Chinese"},
        {"es", "Spanish"},          {"ko_KR.UTF-8", "Korean"}, {"it_IT@euro", "Italian"},
        {"pt_BR", "Portuguese"},    {"ja_JP", "Japanese"},     {"fr_CA", "French"},
        {"en_GB.UTF-8", "English"}, {"EN_us", "English"},      {"nl_NL", "Unknown"},
        {"C", "Unknown"},           {"POSIX", "Unknown"},      {"", "Unknown"}};
    // Only the language part counts: region, encoding, "@" suffix and letter case make no
    // difference. A language outside the list, "C", "POSIX" and an empty locale all give
    // "Unknown".
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale, RuntimeLanguages()), language) << locale;
}

TEST(ScriptCommandLineTest, SetClockMovesWithGameTime) {
    GameTimeClock clock({2024, 12, 31, 23, 30, 0});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 12, 31, 23, 30, 0}));
    double seconds = 0;
    // Captures by reference, so the clock sees the seconds added after this call.
    clock.Follow([&] { return seconds; });
    // 216000 frames of 1/60 s fall a hair short of 3600 in floating point.
    for (int i = 0; i < 216000; ++i) seconds += 1.0 / 60;
    // One hour after 23:30 crosses the day, month and year together. Cutting the slightly short
    // sum down to whole seconds would give 00:29:59.
    EXPECT_EQ(clock.Now(), (LocalDateTime{2025, 1, 1, 0, 30, 0}));
}

TEST(ScriptCommandLineTest, SeededRandomRepeatsAndStaysInRange) {
    // Both generators must be asked for the same things in the same order, since each draw moves
    // its generator on.
    SeededRandom a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        const float f = a.Range(1.9f, 3.7f);
        EXPECT_EQ(f, b.Range(1.9f, 3.7f));
        EXPECT_GE(f, 1.9f);
        // The float range may return its upper end, while the integer range below stops short of
        // 9.
        EXPECT_LE(f, 3.7f);
        const int n = a.RangeInt(0, 9);
        EXPECT_EQ(n, b.RangeInt(0, 9));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 9);
    }
    EXPECT_EQ(a.RangeInt(5, 5), 5);  // an empty range gives its start, not a crash
}

TEST(ScriptCommandLineTest, DataDirectoryIsCreated) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path base = fs::temp_directory_path() / ("purrflux-data-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same id may have left, so the directories below really
    // have to be created.
    fs::remove_all(base);
    // Neither base nor "a" exists yet, so the call has to create all the levels, and it returns
    // the path it was given.
    EXPECT_EQ(PrepareDataDirectory((base / "a" / "b").string()), (base / "a" / "b").string());
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    // A file in the way is a clear error, not a silent success.
    std::ofstream(base / "file") << "x";
    EXPECT_THROW(PrepareDataDirectory((base / "file").string()), std::runtime_error);
    fs::remove_all(base);
}

}  // namespace
