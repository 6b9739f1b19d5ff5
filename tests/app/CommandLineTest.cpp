// The command line: every option read, the defaults, and each wrong use refused with a
// message that names it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/CaseNames.h"

namespace {

// Values come in both accepted forms: joined by an equals sign, as in --data-dir=/tmp/d, and as
// the argument that follows.
TEST(CommandLineTest, ReadsEveryOption) {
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
    // 29 February is accepted because 2024 is a leap year; the same day in 2023 is among the
    // refused cases below.
    EXPECT_EQ(cl.clock, (LocalDateTime{2024, 2, 29, 23, 59, 30}));
    EXPECT_EQ(cl.seed, 42u);
    EXPECT_DOUBLE_EQ(cl.frameTime, 0.05);
    EXPECT_EQ(cl.language, "German");
    EXPECT_EQ(cl.store, SaveStoreKind::KeyValue);
    EXPECT_EQ(cl.ads, "skip");
    EXPECT_EQ(cl.screenshotOnExit, "end.png");
    EXPECT_EQ(cl.width, 1080);
    EXPECT_EQ(cl.height, 2340);
    // The area fits the size given beside it: 90 + 2190 = 2280, within the height of 2340. It also
    // relies on --headless being present.
    EXPECT_EQ(cl.safeArea, (Rect{0, 90, 1080, 2190}));
}

TEST(CommandLineTest, Defaults) {
    const CommandLine cl = ParseCommandLine({});
    EXPECT_FALSE(cl.headless);
    EXPECT_DOUBLE_EQ(cl.frameTime, 1.0 / 60);
    EXPECT_EQ(cl.store, DefaultStore());
    EXPECT_EQ(cl.ads, "ready");
    // One expression covers all five: a single option set without being asked for makes it true
    // and fails the check.
    EXPECT_FALSE(cl.seed || cl.clock || cl.script || cl.language || cl.safeArea);
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
}

struct BadArgs {
    std::vector<std::string> args;
    // A fragment the message must contain, not its whole text, so the wording around it can change
    // freely.
    const char* mentions;
};
std::string Joined(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
    return line;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArgs. A failing case then prints its command line instead of raw bytes.
void PrintTo(const BadArgs& b, std::ostream* out) { *out << Joined(b.args) << ": " << b.mentions; }

class BadCommandLineTest : public ::testing::TestWithParam<BadArgs> {};

TEST_P(BadCommandLineTest, IsRefusedClearly) {
    try {
        ParseCommandLine(GetParam().args);
        // Reached only if the arguments were accepted. An exception of another type passes the
        // handler below and fails the test too.
        FAIL() << GetParam().mentions;
    } catch (const CommandLineError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().mentions), std::string::npos) << e.what();
    }
}

// Several cases sit right on a limit. 4294967296 is 2^32, one more than 32 unsigned bits hold.
// 1e-300 is above zero and still refused as a frame time. The area 10,0,540,960 ends at 10 + 540 =
// 550, past the default width of 540, while the last case has a fitting area and lacks only
// --headless. Test names are built from the joined arguments, so two cases with the same arguments
// would clash.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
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
    [](const auto& info) { return CaseName(Joined(info.param.args)); });

}  // namespace
