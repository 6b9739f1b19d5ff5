// --export-save and --import-save as a player runs them: the record out to a file and back,
// a bad file refused with its reason and the saved game left as it was, and no import while
// a game runs on the data directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "persistence/SaveTestSupport.h"
#include "platform/TextFile.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "support/Program.h"

namespace {

// The game's data and the files passed in and out lie in separate directories, so a check on one
// cannot be met by a file in the other. Each test gets a new pair.
class SaveTransferCommandTest : public ::testing::Test {
protected:
    ProgramOutcome Purrflux(std::vector<std::string> args) {
        // The data directory goes in front of the arguments, so a test names only the job it wants
        // done.
        args.insert(args.begin(), {"--data-dir", data.path()});
        return RunProgram(args, scratch.path());
    }
    ScratchDirectory data, scratch;
};

TEST_F(SaveTransferCommandTest, ExportsAndImportsTheRecordOfEitherStore) {
    const std::string record = SaveToJson(DistinctRecord(2));
    WriteTextFileAtomically(scratch / "in.json", record);
    // Both stores work in the same data directory. The record goes in and comes out through the
    // same store, and the text must match byte for byte, so a field lost or reordered on the way
    // shows up.
    for (const char* store : {"file", "kv"}) {
        SCOPED_TRACE(store);
        const ProgramOutcome imported = Purrflux({"--store", store, "--import-save", scratch / "in.json"});
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_NE(imported.out.find("purrflux: imported " + (scratch / "in.json")), std::string::npos) << imported.out;
        const ProgramOutcome exported = Purrflux({"--store", store, "--export-save", scratch / "out.json"});
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(ReadTextFile(scratch / "out.json"), record);
    }
    // The file store holds it as the game saves it; the game before stays as the backup.
    EXPECT_EQ(ReadTextFile(data / "Save.json"), record);
    // Without --store the import goes to the file store. The record saved before it must then be
    // found in the backup.
    WriteTextFileAtomically(scratch / "second.json", SaveToJson(DistinctRecord(3)));
    EXPECT_EQ(Purrflux({"--import-save", scratch / "second.json"}).status, 0);
    EXPECT_EQ(ReadTextFile(data / "Save.json.bak"), record);
}

TEST_F(SaveTransferCommandTest, ARefusedFileChangesNothingAndSaysWhy) {
    const std::string kept = SaveToJson(DistinctRecord(1));
    WriteTextFileAtomically(data / "Save.json", kept);
    const std::string good = SaveToJson(DistinctRecord(2));
    // Each text fails at a different stage. Cutting at 300 characters leaves JSON that never
    // closes, while the one-element levelCat is still valid JSON of the wrong shape. The oversized
    // text is one byte above the limit and is not JSON either, so its message shows that the size
    // is judged first.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"not json", "my cats", "not JSON"},
        {"truncated", good.substr(0, 300), "not JSON"},
        {"short cat array", WithMember(good, "levelCat", "[1]"), "levelCat: expected 16 elements, found 1"},
        {"oversized", std::string(kMaxSaveTextBytes + 1, '{'), "larger than any saved game"},
    };
    // The data directory is not reset between the cases, so the checks after the loop cover all of
    // them: one import that wrote anything would show there.
    for (const auto& c : cases) {
        WriteTextFileAtomically(scratch / "bad.json", c.text);
        const ProgramOutcome refused = Purrflux({"--import-save", scratch / "bad.json"});
        EXPECT_EQ(refused.status, 1) << c.name;
        EXPECT_EQ(refused.err.rfind("purrflux: not imported: ", 0), 0u) << c.name << ": " << refused.err;
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << c.name << ": " << refused.err;
        // The first line break is also the last character, so the message is a single finished
        // line.
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << c.name << ": one line";
    }
    const ProgramOutcome missing = Purrflux({"--import-save", scratch / "missing.json"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos) << missing.err;
    EXPECT_EQ(ReadTextFile(data / "Save.json"), kept);
    // An import that replaces a game leaves a backup, so its absence shows that the save was not
    // even rewritten with the same content.
    EXPECT_FALSE(std::filesystem::exists(data / "Save.json.bak"));
}

TEST_F(SaveTransferCommandTest, NoImportWhileAGameRunsAndNoExportOfNothing) {
    WriteTextFileAtomically(scratch / "in.json", SaveToJson(DistinctRecord(2)));
    {
        // The lock is held by this process while the program runs as another one. It needs a name
        // to last until the end of the block, where it is released before the export below.
        const DataDirectoryLock running(data.path());  // as a game holds it
        const ProgramOutcome refused = Purrflux({"--import-save", scratch / "in.json"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("a game is running with the data directory"), std::string::npos) << refused.err;
        EXPECT_FALSE(std::filesystem::exists(data / "Save.json"));
    }
    // The refused import stored nothing, so there is no game to export, and no empty output file
    // may be left behind.
    const ProgramOutcome nothing = Purrflux({"--export-save", scratch / "out.json"});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_NE(nothing.err.find("not exported: no saved game at " + (data / "Save.json")), std::string::npos)
        << nothing.err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.json"));
}

TEST(SaveTransferCommandLineTest, EachJobStandsAlone) {
    // A value may follow as the next argument or after an equals sign.
    EXPECT_EQ(ParseCommandLine({"--export-save", "a.json"}).exportSave, "a.json");
    EXPECT_EQ(ParseCommandLine({"--import-save=b.json"}).importSave, "b.json");
    // Two transfers at once, a transfer together with another job, and an empty file name are all
    // refused while parsing.
    for (const auto& args : std::vector<std::vector<std::string>>{{"--export-save", "a", "--import-save", "b"},
                                                                  {"--import-save", "b", "--deliver-reminders"},
                                                                  {"--export-save", ""}})
        EXPECT_THROW(ParseCommandLine(args), CommandLineError) << args[0];
}

}  // namespace
