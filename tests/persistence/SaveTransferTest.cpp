// The saved game carried out of a data directory and back in, as --export-save and
// --import-save do it: every member comes back bit for bit from either store, and whatever
// loading would refuse is refused with its reason, the stored game untouched.
#include "persistence/SaveTransfer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "persistence/SaveLoad.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/TextFile.h"

namespace {

std::string Slurp(const std::string& path) { return ReadTextFile(path).value_or("(none)"); }

class SaveTransferTest : public ::testing::TestWithParam<SaveStoreKind> {
protected:
    // The stored text, whichever store holds it.
    std::optional<std::string> Stored(const std::string& name) {
        if (GetParam() == SaveStoreKind::File) return ReadTextFile(dir / name);
        SqliteKeyValueStore kv(dir / SaveLoad::kDatabaseName);
        return kv.GetString(name == "Save.json" ? "SV" : name == "Save.json.bak" ? "SV.bak" : name);
    }

    ScratchDirectory dir;
    FakeClock clock;
};

TEST_P(SaveTransferTest, ExportThenImportRoundTripsEveryMemberBitForBit) {
    const SaveToFile record = DistinctRecord(3);
    ASSERT_TRUE(InstallStoredGame(dir.path(), GetParam(), record, &clock).done);
    const TransferOutcome exported = ExportStoredGame(dir.path(), GetParam());
    ASSERT_TRUE(exported.done) << exported.message;
    EXPECT_EQ(exported.text, SaveToJson(record));  // the 88 members in order, as the save holds them

    // Into a second data directory through a file, as a player carries it.
    WriteTextFileAtomically(dir / "carried.json", exported.text);
    const SaveReadResult read = ReadImportFile(dir / "carried.json");
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(*read.record, record);
    ScratchDirectory other;
    ASSERT_TRUE(InstallStoredGame(other.path(), GetParam(), *read.record, &clock).done);
    const TransferOutcome again = ExportStoredGame(other.path(), GetParam());
    EXPECT_EQ(again.text, exported.text);
}

TEST_P(SaveTransferTest, AnImportKeepsTheGameItReplacesAsTheBackup) {
    ASSERT_TRUE(InstallStoredGame(dir.path(), GetParam(), DistinctRecord(1), &clock).done);
    const TransferOutcome installed = InstallStoredGame(dir.path(), GetParam(), DistinctRecord(2), &clock);
    ASSERT_TRUE(installed.done) << installed.message;
    EXPECT_NE(installed.message.find(".bak"), std::string::npos) << installed.message;
    EXPECT_EQ(Stored("Save.json"), SaveToJson(DistinctRecord(2)));
    EXPECT_EQ(Stored("Save.json.bak"), SaveToJson(DistinctRecord(1)));
}

TEST_P(SaveTransferTest, NothingStoredOrARefusedRecordIsNoExport) {
    TransferOutcome none = ExportStoredGame(dir.path(), GetParam());
    EXPECT_FALSE(none.done);
    EXPECT_NE(none.message.find("no saved game"), std::string::npos) << none.message;
    // A record loading would refuse, stored behind the game's back.
    const std::string bad = WithMember(SaveToJson(DistinctRecord(1)), "levelCat", "[1,2,3]");
    if (GetParam() == SaveStoreKind::File) {
        WriteTextFileAtomically(dir / "Save.json", bad);
    } else {
        SqliteKeyValueStore(dir / SaveLoad::kDatabaseName).SetString("SV", bad);
    }
    const TransferOutcome refused = ExportStoredGame(dir.path(), GetParam());
    EXPECT_FALSE(refused.done);
    EXPECT_NE(refused.message.find("levelCat: expected 16 elements, found 3"), std::string::npos) << refused.message;
    EXPECT_EQ(Stored("Save.json"), bad);  // looked at, not moved
}

INSTANTIATE_TEST_SUITE_P(Stores, SaveTransferTest, ::testing::Values(SaveStoreKind::File, SaveStoreKind::KeyValue),
                         [](const auto& info) { return info.param == SaveStoreKind::File ? "File" : "KeyValue"; });

// Every kind of text loading refuses, and what is no file at all: each is refused with its
// reason before anything is stored.
TEST(SaveImportFileTest, WhatLoadingRefusesIsRefusedWithItsReason) {
    ScratchDirectory dir;
    const std::string good = SaveToJson(DistinctRecord(5));
    struct Case {
        std::string name, text, reason;
    };
    std::vector<Case> cases = {
        {"truncated", good.substr(0, good.size() / 2), "not JSON"},
        {"oversized", std::string(kMaxSaveTextBytes + 1, ' '), "larger than any saved game"},
        {"array", "[1,2,3]", "not a JSON object but array"},
        {"wrong type", WithMember(good, "glbScore", "\"lots\""), "glbScore: expected a number"},
        {"short date", WithMember(good, "date", "[2026,3,1]"), "date: expected 5 elements"},
    };
    for (const auto& [name, text] : BadRecords()) cases.push_back({name, text, SaveFromJson(text).error});
    for (const Case& c : cases) {
        WriteTextFileAtomically(dir / "import.json", c.text);
        const SaveReadResult read = ReadImportFile(dir / "import.json");
        EXPECT_FALSE(read.record) << c.name;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
        EXPECT_LE(read.error.size(), 300u) << c.name;
    }
    // Not blocking on a pipe, not reading a directory, and saying when there is no file.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadImportFile(dir / "pipe").error, "cannot be read: not a regular file");
    EXPECT_EQ(ReadImportFile(dir.path()).error, "cannot be read: not a regular file");
    EXPECT_EQ(ReadImportFile(dir / "missing.json").error, "no such file");
}

TEST(SaveExportFileTest, NamedByTheMinuteInTheExportFolderAndNeverWrittenOver) {
    ScratchDirectory dir;
    const LocalDateTime when{2027, 1, 2, 9, 5, 59};
    EXPECT_EQ(ExportFileName(when), "purrflux-save-2027-01-02-0905.json");
    const std::string first = WriteExportFile(dir.path(), "one", when);
    const std::string second = WriteExportFile(dir.path(), "two", when);
    EXPECT_EQ(first, dir / "exports/purrflux-save-2027-01-02-0905.json");
    EXPECT_EQ(second, dir / "exports/purrflux-save-2027-01-02-0905-2.json");
    EXPECT_EQ(Slurp(first), "one");
    EXPECT_EQ(Slurp(second), "two");
    // A file where the folder belongs stops the export, naming the place.
    ScratchDirectory blocked;
    WriteTextFileAtomically(blocked / "exports", "not a folder");
    try {
        WriteExportFile(blocked.path(), "three", when);
        FAIL() << "written";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(blocked / "exports"), std::string::npos) << e.what();
    }
}

TEST(SaveSummaryTest, CountsBoughtCatsAndTakesTheBalanceAndClaims) {
    SaveToFile record;
    EXPECT_EQ(Summarize(record).catsBought, 0);  // no per-cat data yet
    record.glbScore = 5e9;
    record.levelCat.assign(16, 0);
    record.levelCat[0] = 12;
    record.levelCat[4] = 1;
    record.getAllAchiev = 7;
    const SaveSummary summary = Summarize(record);
    EXPECT_EQ(summary.balance, 5e9);
    EXPECT_EQ(summary.catsBought, 2);
    EXPECT_EQ(summary.achievementsClaimed, 7);
}

}  // namespace
