// Bad input is refused at the door with a short message: a script is read with a size
// limit, a directory is no script, and an error quotes only a short, printable part of
// what it refuses.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "platform/Excerpt.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"
#include "support/Program.h"

namespace {

TEST(ExcerptTest, KeepsShortPrintableTextAndCutsTheRestAtACharacter) {
    struct Case {
        std::string text;
        // Counted in bytes, not letters, and without the "..." added after a cut.
        std::size_t max;
        std::string shown;
    };
    // Each Cyrillic letter takes two bytes: with a limit of 5 the third would end at byte 6, so
    // the cut falls back to byte 4. Each 猫 takes three, so a limit of 7 keeps two of them, 6
    // bytes. Every byte of broken UTF-8 becomes its own '?', including both bytes of the
    // unfinished character at the end. The NUL is appended separately because a C string literal
    // would end there.
    const std::vector<Case> cases{
        {"BigButton", 60, "BigButton"},
        {"Hud/Balance Label", 60, "Hud/Balance Label"},
        {std::string("tab\there\nbell\x07 del\x7f nul") + std::string(1, '\0') + "!", 60, "tab?here?bell? del? nul?!"},
        {std::string(1000000, 'A'), 60, std::string(60, 'A') + "..."},
        {"Кошка", 60, "Кошка"},  // two bytes a letter, kept whole
        {"Кошка", 5, "Ко..."},   // cut before a letter, not inside one
        {"猫猫猫", 7, "猫猫..."},
        {"bad \xff\xfe utf-8 \xe3\x81", 60, "bad ?? utf-8 ??"},
        {"", 60, ""},
    };
    // The message quotes only 80 bytes, as one of the inputs is a million letters long.
    for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.max), c.shown) << c.text.substr(0, 80);
    EXPECT_EQ(Quoted("x"), "'x'");
}

TEST(TextFileTest, LimitedReadRefusesWhatIsTooLargeADeviceThatNeverEndsAndADirectory) {
    ScratchDirectory dir;
    WriteTextFileAtomically(dir / "small.txt", "frames 1\n");
    WriteTextFileAtomically(dir / "big.txt", std::string(5000, 'x'));
    EXPECT_EQ(ReadTextFileLimited(dir / "small.txt", 4096).text, "frames 1\n");
    // A regular file has a known size, so the message can give it.
    const LimitedRead big = ReadTextFileLimited(dir / "big.txt", 4096);
    EXPECT_FALSE(big.text);
    EXPECT_EQ(big.error, "is larger than 4096 bytes (5000 bytes)");
    // The device has no end and no useful size, so only a read that stops past the limit can
    // refuse it, and the message names no total.
    const LimitedRead endless = ReadTextFileLimited("/dev/zero", 4096);
    EXPECT_FALSE(endless.text);
    EXPECT_EQ(endless.error, "is larger than 4096 bytes");
    const LimitedRead folder = ReadTextFileLimited(dir.path(), 4096);
    EXPECT_FALSE(folder.text);
    EXPECT_EQ(folder.error, "is a directory, not a file");
    // Only part of the text is compared, as the wording comes from the system's error.
    EXPECT_NE(ReadTextFileLimited(dir / "none.txt", 4096).error.find("No such file"), std::string::npos);
}

TEST(TextFileTest, ADataFileIsARegularFileReadWithoutWaitingAndWithinItsLimit) {
    ScratchDirectory dir;
    WriteTextFileAtomically(dir / "small.txt", "English\n");
    WriteTextFileAtomically(dir / "big.txt", std::string(5000, 'x'));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);  // opening it to read would wait for a writer
    // The link is judged by what it leads to, a device, and not by being a link.
    std::filesystem::create_symlink("/dev/zero", dir / "endless");
    struct Case {
        std::string path;
        DataFileRead::Status status;
        std::string problem;
    };
    // A missing file has its own status and no problem text, so a caller can tell "not there yet"
    // from a file that exists but can't be used.
    const std::vector<Case> cases{
        {dir / "small.txt", DataFileRead::Present, ""},
        {dir / "none.txt", DataFileRead::Missing, ""},
        {dir / "big.txt", DataFileRead::TooLarge, "larger than 4096 bytes (5000 bytes)"},
        {dir / "pipe", DataFileRead::Unreadable, "not a regular file"},
        {dir / "endless", DataFileRead::Unreadable, "not a regular file"},
        {dir.path(), DataFileRead::Unreadable, "not a regular file"},
    };
    for (const Case& c : cases) {
        const DataFileRead file = ReadDataFile(c.path, 4096);
        EXPECT_EQ(file.status, c.status) << c.path;
        EXPECT_EQ(file.Problem(), c.problem) << c.path;
    }
    EXPECT_EQ(ReadDataFile(dir / "small.txt", 4096).text, "English\n");
    // The version handed out with the text must equal the one FileVersion gives for the unchanged
    // file, or comparing the two would report a change that never happened.
    EXPECT_EQ(ReadDataFile(dir / "small.txt", 4096).version, FileVersion(dir / "small.txt"));
}

// One row of the table below: what to run and how the game must refuse it.
struct Refusal {
    // Names the case in messages and, through CaseName, in the test's own name, so it must differ
    // from row to row.
    const char* what;
    std::vector<std::string> args;  // "SCRIPT" is replaced by the script file, "DIR" by a directory
    std::string script;
    int status;
    // Must appear somewhere in the error output; it is not the whole line.
    const char* mentions;
    bool saves = false;  // a script that fails while it plays keeps the play so far, as a quit does
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refusal.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Refusal& r, std::ostream* out) { *out << r.what; }

class InputRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(InputRefusalTest, IsRefusedWithOneShortLine) {
    const Refusal& r = GetParam();
    ScratchDirectory dir;
    WriteTextFileAtomically(dir / "s.txt", r.script);
    std::vector<std::string> args{"--headless", "--data-dir", dir / "data"};
    // Copies each argument, since the parameter is const. A placeholder is replaced only when it
    // is the entire argument.
    for (std::string a : r.args) {
        if (a == "SCRIPT") a = dir / "s.txt";
        if (a == "DIR") a = dir.path();
        args.push_back(a);
    }
    const ProgramOutcome o = RunProgram(args, dir.path());
    EXPECT_EQ(o.status, r.status) << r.what << ": " << o.err.substr(0, 300);
    EXPECT_NE(o.err.find(r.mentions), std::string::npos) << r.what << ": " << o.err.substr(0, 300);
    // The first newline must also be the last character, which means a single line. Empty output
    // would pass too, as both sides become npos, so the check on mentions above is what demands a
    // message.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << r.what;
    EXPECT_LT(o.err.size(), 400u) << r.what << ": " << o.err.substr(0, 300);
    // Nothing was saved, unless the game had begun.
    EXPECT_EQ(std::filesystem::exists(dir / "data/Save.json"), r.saves) << r.what;
}

// 1048576 letters, which only fit in a script file, being too long for one argument.
const std::string kMegabyte(1 << 20, 'W');
const std::string kLongArgument(100000, 'W');  // the system takes at most 128 KiB an argument

INSTANTIATE_TEST_SUITE_P(
    Cases, InputRefusalTest,
    ::testing::Values(
        Refusal{"endless script", {"--script", "/dev/zero"}, "", 2, "/dev/zero: is larger than 16777216 bytes"},
        Refusal{"directory as script", {"--script", "DIR"}, "", 2, ": is a directory"},
        Refusal{"megabyte command",
                {"--script", "SCRIPT"},
                "frames 1\n" + kMegabyte + "\n",
                2,
                "s.txt:2: unknown command 'WWWWWWWWWW"},
        Refusal{"megabyte object name",
                {"--script", "SCRIPT"},
                "click " + kMegabyte + "\n",
                2,
                "s.txt:1: click WWWWWWWWWW",
                true},
        Refusal{"control characters", {"--script", "SCRIPT"}, "fly\x1b[2J\x07 away\n", 2, "unknown command 'fly?[2J?'"},
        Refusal{"long option", {"--" + kLongArgument}, "", 2, "unknown option '--WWWWWWWW"},
        Refusal{"long value", {"--seed", kLongArgument}, "", 2, "--seed: 'WWWWWWWW"},
        Refusal{"long safe area", {"--safe-area", kLongArgument}, "", 2, "--safe-area: 'WWWWWWWW"},
        Refusal{"long safe area with bytes that are no text",
                {"--safe-area", "1,2,\xff\xfe" + kLongArgument},
                "",
                2,
                "--safe-area: '1,2,??WWW"}),
    [](const auto& info) { return CaseName(info.param.what); });

}  // namespace
