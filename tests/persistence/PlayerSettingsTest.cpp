// Settings.json: the sound switch kept beside the save, written whole and read with care. A
// file that cannot be used is a notice and the defaults, and is kept aside, never a stop.
#include "persistence/PlayerSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/TextFile.h"

namespace {

TEST(PlayerSettingsTest, DefaultsUntilWrittenThenWhatWasWritten) {
    ScratchDirectory dir;
    const PlayerSettingsRead first = ReadPlayerSettings(dir.path(), nullptr);
    EXPECT_TRUE(first.settings.soundEffects);
    EXPECT_EQ(first.report, "");
    PlayerSettings off;
    off.soundEffects = false;
    WritePlayerSettings(dir.path(), off);
    EXPECT_EQ(ReadTextFile(dir / "Settings.json"), R"({"soundEffects":false})");
    EXPECT_FALSE(ReadPlayerSettings(dir.path(), nullptr).settings.soundEffects);
    // Members of later versions are no reason to refuse the file.
    WriteTextFileAtomically(dir / "Settings.json", R"({"soundEffects":false,"vibration":true})");
    const PlayerSettingsRead later = ReadPlayerSettings(dir.path(), nullptr);
    EXPECT_FALSE(later.settings.soundEffects);
    EXPECT_EQ(later.report, "");
}

TEST(PlayerSettingsTest, AFileThatCannotBeUsedGivesTheDefaultsAndIsKeptAside) {
    const struct {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not JSON"},
        {"cut short", R"({"soundEffects":fal)", "not JSON"},
        {"not an object", "[false]", "not a JSON object"},
        {"wrong type", R"({"soundEffects":0})", "soundEffects: expected true or false"},
        {"too large", std::string(kMaxSaveTextBytes + 1, ' '), "larger than"},
    };
    const FakeClock clock({2026, 5, 4, 3, 2, 1});
    for (const auto& c : cases) {
        ScratchDirectory dir;
        WriteTextFileAtomically(dir / "Settings.json", c.text);
        const PlayerSettingsRead read = ReadPlayerSettings(dir.path(), &clock);
        EXPECT_TRUE(read.settings.soundEffects) << c.name;
        EXPECT_NE(read.report.find(c.reason), std::string::npos) << c.name << ": " << read.report;
        EXPECT_NE(read.report.find("Settings.json.corrupt-20260504-030201"), std::string::npos) << read.report;
        EXPECT_EQ(ReadTextFile(dir / "Settings.json.corrupt-20260504-030201"), c.text) << c.name;
        EXPECT_FALSE(ReadTextFile(dir / "Settings.json")) << c.name;
    }
    // A pipe in its place is not waited on.
    ScratchDirectory dir;
    ASSERT_EQ(::mkfifo((dir / "Settings.json").c_str(), 0600), 0);
    const PlayerSettingsRead read = ReadPlayerSettings(dir.path(), &clock);
    EXPECT_TRUE(read.settings.soundEffects);
    EXPECT_NE(read.report.find("not a regular file"), std::string::npos) << read.report;
}

}  // namespace
