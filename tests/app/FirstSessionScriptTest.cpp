// The scripted first fifteen minutes (tests/scenarios/first_15_minutes.txt) played by the real
// program: five taps a second, shopping with x10 and Max every twenty seconds, the badges, a
// video; then a later start on the same game, three hours on, meets the offline window.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "support/Program.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

bool Has(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(FirstSessionScriptTest, FifteenMinutesBuyWithTenAndMaxAndMeetEveryNewPiece) {
    ScratchDirectory dir;
    const std::string script = std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/../tests/scenarios/first_15_minutes.txt";
    const std::vector<std::string> common = {"--headless", "--data-dir", dir / "data", "--seed",
                                             "7",          "--lang",     "English"};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--clock", "2027-01-02T10:00:00", "--script", script});
    const ProgramOutcome first = RunProgram(args, dir.path());
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> seen = Lines(first.out);
    // The x10 and Max captions were read at every purchase, and both were pressed.
    EXPECT_TRUE(Has(seen, "levels!"));
    EXPECT_NE(Program::Slurp(script).find("click BuyTenButton"), std::string::npos);
    EXPECT_NE(Program::Slurp(script).find("click BuyMaxButton"), std::string::npos);
    // The end of the session: the video card counts down in seconds.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[seen.size() - 4], "shown");
    EXPECT_EQ(seen[seen.size() - 3], "Video");
    EXPECT_EQ(seen[seen.size() - 2].rfind("The video ends in ", 0), 0u);
    EXPECT_EQ(seen[seen.size() - 2].substr(seen[seen.size() - 2].size() - 2), " s");
    EXPECT_EQ(seen.back(), "hidden");

    // Three hours later the cats have worked two of them.
    std::vector<std::string> later = common;
    later.insert(later.end(), {"--clock", "2027-01-02T13:30:00", "--script", dir / "later.txt"});
    std::ofstream(dir / "later.txt") << "wait 1\nshown OfflineBonusWindow\nprint OfflineAwayLabel\n";
    const ProgramOutcome second = RunProgram(later, dir.path());
    ASSERT_EQ(second.status, 0) << second.err;
    const std::vector<std::string> back = Lines(second.out);
    ASSERT_EQ(back.size(), 2u) << second.out;
    EXPECT_EQ(back[0], "shown");
    EXPECT_EQ(back[1].rfind("Away for 3 h ", 0), 0u) << back[1];
}

}  // namespace
