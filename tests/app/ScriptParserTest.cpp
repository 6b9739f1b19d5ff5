/*
 * Checks how script text becomes commands, mostly by handing strings straight to ParseScript. One
 * table holds single lines that must parse, with every field of the resulting command; the other
 * holds lines that must be refused, with words the error has to contain. Refused lines are placed
 * inside a longer script, so the reported line number is tested along with the message. The tests
 * at the end cover skipped lines and a file that cannot be read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ScriptRunner.h"
#include "support/CaseNames.h"

namespace {

using Kind = ScriptCommand::Kind;

// The fields a command has no use for are listed as empty or zero and are compared too, so the
// parser must leave them at those values.
struct GoodLine {
    const char* text;
    Kind kind;
    std::string argument;
    Vec2 point;
    std::int64_t frames;
    double seconds;
};
// Printing through gtest quotes the text and escapes the tab and the carriage return, which would
// be invisible in a failure message.
void PrintTo(const GoodLine& g, std::ostream* out) { *out << ::testing::PrintToString(std::string(g.text)); }

class ScriptGoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(ScriptGoodLineTest, Parses) {
    const GoodLine g = GetParam();
    const Script s = ParseScript(g.text, "s.txt");
    // Fatal, because the next line reads the first command.
    ASSERT_EQ(s.commands.size(), 1u) << g.text;
    const ScriptCommand& c = s.commands[0];
    EXPECT_EQ(c.kind, g.kind) << g.text;
    EXPECT_EQ(c.argument, g.argument) << g.text;
    EXPECT_EQ(c.point, g.point) << g.text;
    EXPECT_EQ(c.frames, g.frames) << g.text;
    EXPECT_DOUBLE_EQ(c.seconds, g.seconds) << g.text;
    EXPECT_EQ(c.line, 1);
}

// Blanks around the argument are dropped and those inside it stay, as in "Two Words". A tab
// separates as well as a space, and the carriage return of a file with Windows line ends is
// ignored. Zero frames and negative coordinates are accepted. The test names are made from the
// texts and gtest refuses duplicates, so no text may appear twice.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptGoodLineTest,
    ::testing::Values(GoodLine{"click BigButton", Kind::Click, "BigButton", {}, 0, 0},
                      GoodLine{"  click ShopList/3  ", Kind::Click, "ShopList/3", {}, 0, 0},
                      GoodLine{"click Two Words", Kind::Click, "Two Words", {}, 0, 0},
                      GoodLine{"tap 360 640.5", Kind::Tap, "", {360, 640.5f}, 0, 0},
                      GoodLine{"tap -10 0", Kind::Tap, "", {-10, 0}, 0, 0},
                      GoodLine{"frames 0", Kind::Frames, "", {}, 0, 0},
                      GoodLine{"frames 120", Kind::Frames, "", {}, 120, 0},
                      GoodLine{"wait 0.25", Kind::Wait, "", {}, 0, 0.25},
                      GoodLine{"wait\t3600", Kind::Wait, "", {}, 0, 3600},
                      GoodLine{"key back", Kind::KeyBack, "", {}, 0, 0}, GoodLine{"pause", Kind::Pause, "", {}, 0, 0},
                      GoodLine{"resume\r", Kind::Resume, "", {}, 0, 0}, GoodLine{"quit", Kind::Quit, "", {}, 0, 0},
                      GoodLine{"print BalanceLabel", Kind::Print, "BalanceLabel", {}, 0, 0},
                      GoodLine{"screenshot out/shot 1.png", Kind::Screenshot, "out/shot 1.png", {}, 0, 0}),
    [](const auto& info) { return CaseName(info.param.text); });

struct BadLine {
    const char* text;
    const char* mentions;
};
void PrintTo(const BadLine& b, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(b.text)) << ": " << b.mentions;
}

// A suite of its own, since a gtest fixture with parameters has one parameter type.
class ScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLineTest, IsRefusedWithItsLineNumber) {
    const BadLine b = GetParam();
    // Two good lines and a comment first: the error must name line 4.
    const std::string text = std::string("frames 1\n# a comment\n\n") + b.text + "\nquit\n";
    // Reaching FAIL means that no error was thrown. It returns at once, so the checks in the
    // handler run only for a refused line.
    try {
        ParseScript(text, "play.txt");
        FAIL() << "accepted: " << b.text;
    } catch (const ScriptError& e) {
        const std::string what = e.what();
        EXPECT_EQ(e.line(), 4);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the file and line.
        EXPECT_EQ(what.rfind("script play.txt:4: ", 0), 0u) << what;
        EXPECT_NE(what.find(b.mentions), std::string::npos) << what;
    }
}

// The usual C number parsing reads "nan" and "inf" as numbers, so they need a refusal of their
// own. Frames take whole digits only: 1e3 is refused although it equals 1000. Command words are
// case-sensitive, and an argument of blanks counts as none.
INSTANTIATE_TEST_SUITE_P(
    Commands, ScriptBadLineTest,
    ::testing::Values(BadLine{"jump", "unknown command 'jump'"}, BadLine{"Click BigButton", "unknown command"},
                      BadLine{"click", "needs an object name"}, BadLine{"print   ", "needs an object name"},
                      BadLine{"tap 10", "tap needs two numbers"}, BadLine{"tap 10 y", "tap needs two numbers"},
                      BadLine{"tap 1 2 3", "tap needs two numbers"}, BadLine{"tap nan 2", "tap needs two numbers"},
                      BadLine{"frames", "frames needs"}, BadLine{"frames -1", "frames needs"},
                      BadLine{"frames 2.5", "frames needs"}, BadLine{"frames 1e3", "frames needs"},
                      BadLine{"wait", "wait needs"}, BadLine{"wait -1", "wait needs"},
                      BadLine{"wait soon", "wait needs"}, BadLine{"wait inf", "wait needs"},
                      BadLine{"key home", "key back"}, BadLine{"key", "key back"},
                      BadLine{"pause now", "takes no argument"}, BadLine{"quit 0", "takes no argument"},
                      BadLine{"screenshot", "needs a file name"}, BadLine{"screenshot shot.jpg", "must end in .png"}),
    [](const auto& info) { return CaseName(info.param.text); });

TEST(ScriptParserTest, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
    const Script s = ParseScript("# setup\n\n   \nclick A\r\n  # indented comment\nwait 1\n", "s.txt");
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 6);
    EXPECT_TRUE(ParseScript("", "empty.txt").commands.empty());
}

// A file that cannot be opened gives the same error type as a bad line, so a caller can handle
// both in one place.
TEST(ScriptParserTest, UnreadableFileIsAScriptError) {
    try {
        LoadScript("/nonexistent/dir/script.txt");
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/dir/script.txt"), std::string::npos);
    }
}

}  // namespace
