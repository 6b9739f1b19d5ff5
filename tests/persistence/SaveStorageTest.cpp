/*
 * Runs SaveKeeper over both kinds of store and checks what is left in them after loads, saves and
 * failures. Store turns the previous good save into the .bak entry, Load falls back to that entry
 * when the save is bad or absent, and texts that cannot be read are moved to dated .corrupt names.
 * The typed tests run once for each store through a shared fixture and look at the raw entries
 * behind the keeper's back. The plain tests after them cover links, shared files and a full disk,
 * the exchange of texts between the stores, and the key-value store by itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveStorage.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/TextFile.h"
#include "support/CaseNames.h"
#include "support/SmallDisk.h"

namespace {

// The two places a saved game can live, seen through the same raw operations.
struct FileEntries {
    static constexpr const char* kName = "FileSaveTextStore";
    static constexpr const char* kMain = "Save.json";
    // Must stay ahead of store, which is built from its path; members are constructed in the order
    // they are declared.
    ScratchDirectory dir;
    FileSaveTextStore store{dir.path()};
    // Put and Get go straight to the file and not through store, so a test can plant any text and
    // see what is really on disk.
    void Put(const std::string& name, const std::string& text) { WriteTextFileAtomically(dir / name, text); }
    std::optional<std::string> Get(const std::string& name) { return ReadTextFile(dir / name); }
};

// The same operations over a database, where an entry is a key and not a file. The order of the
// members matters: kv needs the directory and store needs kv, and on destruction kv is gone before
// its directory.
struct KeyValueEntries {
    static constexpr const char* kName = "KeyValueSaveTextStore";
    static constexpr const char* kMain = "SV";
    ScratchDirectory dir;
    SqliteKeyValueStore kv{dir / "purrflux.sqlite3"};
    KeyValueSaveTextStore store{kv};
    void Put(const std::string& name, const std::string& text) { kv.SetString(name, text); }
    std::optional<std::string> Get(const std::string& name) { return kv.GetString(name); }
};

// The state each typed test starts from: an empty store and a clock set to one moment. The keeper
// comes after entries and clock because it is built from them. With the clock at 2026-03-01
// 10:00:00 a bad save goes to main + ".corrupt-20260301-100000", so the tests can work out the
// aside names in advance.
template <class Entries>
struct SaveStorageTest : ::testing::Test {
    Entries entries;
    FakeClock clock{{2026, 3, 1, 10, 0, 0}};
    SaveKeeper keeper{entries.store, Entries::kMain, &clock};
    const std::string main = Entries::kMain;
    const std::string backup = main + ".bak";
    const std::string aside = main + ".corrupt-20260301-100000";
};
using Variants = ::testing::Types<FileEntries, KeyValueEntries>;
// The last argument supplies the name shown for each variant; without it the test names would
// carry bare numbers.
TYPED_TEST_SUITE(SaveStorageTest, Variants, NamedByKName);

// An empty report means there is nothing to tell the player; a missing save with no backup is an
// ordinary start, not a fault.
TYPED_TEST(SaveStorageTest, FirstRunFindsNothingAndSaysNothing) {
    const SaveKeeper::Loaded loaded = this->keeper.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(loaded.report, "");
}

TYPED_TEST(SaveStorageTest, EachSaveKeepsThePreviousGoodOneAsTheBackup) {
    const std::string first = SaveToJson(DistinctRecord(1)), second = SaveToJson(DistinctRecord(2));
    EXPECT_EQ(this->keeper.Store(first), "");
    // The first save had no predecessor, so there is nothing to make a backup from.
    EXPECT_FALSE(this->entries.Get(this->backup));
    EXPECT_EQ(this->keeper.Store(second), "");
    EXPECT_EQ(this->entries.Get(this->main), second);
    EXPECT_EQ(this->entries.Get(this->backup), first);

    const SaveKeeper::Loaded loaded = this->keeper.Load();
    ASSERT_TRUE(loaded.record);
    EXPECT_EQ(*loaded.record, DistinctRecord(2));
    EXPECT_EQ(loaded.report, "");
}

// The text is valid JSON with a wrong type in one field, so the report can name that field, and
// the text itself stays available under the aside name.
TYPED_TEST(SaveStorageTest, WithoutABackupABadRecordMeansANewGame) {
    this->entries.Put(this->main, "{\"glbScore\":\"lots\"}");
    const SaveKeeper::Loaded loaded = this->keeper.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(this->entries.Get(this->aside), "{\"glbScore\":\"lots\"}");
    EXPECT_NE(loaded.report.find("glbScore"), std::string::npos) << loaded.report;
    EXPECT_NE(loaded.report.find("starting a new game"), std::string::npos) << loaded.report;
}

TYPED_TEST(SaveStorageTest, ABackupLoadedInPlaceOfABadSaveIsStillThereNextRun) {
    const std::string good = SaveToJson(DistinctRecord(1));
    this->entries.Put(this->backup, good);
    this->entries.Put(this->main, "bad");
    // This load moves the bad text aside and returns the backup's record, but does not write that
    // record back as the save.
    ASSERT_TRUE(this->keeper.Load().record);
    // That run ended before it saved: the next one finds no save, only the backup.
    const SaveKeeper::Loaded again = this->keeper.Load();
    ASSERT_TRUE(again.record);
    EXPECT_EQ(*again.record, DistinctRecord(1));
    EXPECT_NE(again.report.find("loaded the backup"), std::string::npos) << again.report;
    // No save is in place at this point, so there is nothing to turn into a backup, and the good
    // one must not be dropped or replaced.
    this->keeper.Store(SaveToJson(DistinctRecord(2)));
    EXPECT_EQ(this->entries.Get(this->backup), good);
}

// A taken aside name gets a counter that starts at 2. With the dated name and its -2 both in use,
// the bad text ends up under -3.
TYPED_TEST(SaveStorageTest, AnAsideNameInUseIsNeverOverwritten) {
    this->entries.Put(this->aside, "older");
    this->entries.Put(this->aside + "-2", "old");
    this->entries.Put(this->main, "bad");
    this->keeper.Load();
    EXPECT_EQ(this->entries.Get(this->aside), "older");
    EXPECT_EQ(this->entries.Get(this->aside + "-2"), "old");
    EXPECT_EQ(this->entries.Get(this->aside + "-3"), "bad");
}

TYPED_TEST(SaveStorageTest, WhenTheBackupIsBadTooBothAreKeptAndLaterSavesTouchNeither) {
    this->entries.Put(this->main, "bad main");
    this->entries.Put(this->backup, "bad backup");
    const SaveKeeper::Loaded loaded = this->keeper.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_NE(loaded.report.find("starting a new game"), std::string::npos) << loaded.report;

    // Both entries were moved away by the load, so the first save finds neither, and the second
    // makes good1 the backup. The two aside names share one time stamp and differ by the .bak in
    // the middle.
    const std::string good1 = SaveToJson(DistinctRecord(1)), good2 = SaveToJson(DistinctRecord(2));
    this->keeper.Store(good1);
    this->keeper.Store(good2);
    EXPECT_EQ(this->entries.Get(this->aside), "bad main");
    EXPECT_EQ(this->entries.Get(this->backup + ".corrupt-20260301-100000"), "bad backup");
    EXPECT_EQ(this->entries.Get(this->main), good2);
    EXPECT_EQ(this->entries.Get(this->backup), good1);
}

TYPED_TEST(SaveStorageTest, ARecordThatWentBadWhilePlayingIsKeptAsideNotMadeTheBackup) {
    const std::string good = SaveToJson(DistinctRecord(1));
    this->keeper.Store(good);
    this->entries.Put(this->main, "scribbled over");
    // Store reads the present save again before making it the backup. The damaged text fails that
    // check and goes aside, the new save is written all the same, and the returned report says
    // where the old text went.
    const std::string report = this->keeper.Store(SaveToJson(DistinctRecord(2)));
    EXPECT_NE(report.find(this->entries.store.Where(this->aside)), std::string::npos) << report;
    EXPECT_EQ(this->entries.Get(this->aside), "scribbled over");
    // The first save had no backup, and the damaged text must not become one, so this entry stays
    // absent.
    EXPECT_FALSE(this->entries.Get(this->backup));
    EXPECT_EQ(this->entries.Get(this->main), SaveToJson(DistinctRecord(2)));
}

// A new game: the save and its backup go aside under dated names, nothing is deleted, and
// the next load is a first run's (the backup left alone would have been loaded instead).
TYPED_TEST(SaveStorageTest, ANewGameSetsTheSaveAndItsBackupAsideAndLoadsNothing) {
    const std::string older = SaveToJson(DistinctRecord(1)), newer = SaveToJson(DistinctRecord(2));
    this->keeper.Store(older);
    this->keeper.Store(newer);
    const std::string where = this->keeper.SetAsideForNewGame();
    // The place returned is that of the save alone; the backup goes to a matching name that the
    // caller is not told.
    EXPECT_EQ(where, this->entries.store.Where(this->main + ".reset-20260301-100000"));
    EXPECT_EQ(this->entries.Get(this->main + ".reset-20260301-100000"), newer);
    EXPECT_EQ(this->entries.Get(this->backup + ".reset-20260301-100000"), older);
    EXPECT_FALSE(this->entries.Get(this->main));
    EXPECT_FALSE(this->entries.Get(this->backup));
    // A second keeper over the same store stands for the next run, so the result depends on what
    // is stored and not on anything the first keeper remembers.
    SaveKeeper next(this->entries.store, this->main, &this->clock);
    const SaveKeeper::Loaded loaded = next.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_EQ(loaded.report, "");
    // A second new game in the same second keeps the first one's records too.
    next.Store(older);
    // The clock has not moved, so the dated name is already taken and the save gets the -2
    // counter.
    next.SetAsideForNewGame();
    EXPECT_EQ(this->entries.Get(this->main + ".reset-20260301-100000-2"), older);
    EXPECT_EQ(this->entries.Get(this->main + ".reset-20260301-100000"), newer);
    // With nothing stored there is nothing to set aside.
    EXPECT_EQ(next.SetAsideForNewGame(), "");
}

TYPED_TEST(SaveStorageTest, AnOversizedRecordIsRefusedByItsRealSizeAndKept) {
    // Three times the limit and 10 bytes more, so a size taken from a read that stopped at the
    // limit would not match the number expected in the report.
    const std::string huge = "{\"pad\":\"" + std::string(3 * kMaxSaveTextBytes, 'x') + "\"}";
    this->entries.Put(this->main, huge);
    const SaveKeeper::Loaded loaded = this->keeper.Load();
    EXPECT_FALSE(loaded.record);
    EXPECT_NE(loaded.report.find("larger than any saved game (" + std::to_string(huge.size()) + " bytes)"),
              std::string::npos)
        << loaded.report.substr(0, 300);
    // Being too large to load is no reason to shorten the text: it is kept aside in full.
    EXPECT_EQ(this->entries.Get(this->aside), huge);
}

// A save that is a symbolic link (to a synced folder, say) stays one: the file it names
// is replaced atomically, and the previous text is kept as the backup beside the link.
TEST(SaveStorage, ASymlinkedSaveIsWrittenThroughToItsTarget) {
    namespace fs = std::filesystem;
    for (const bool relative : {false, true}) {
        SCOPED_TRACE(relative ? "relative link" : "absolute link");
        ScratchDirectory dir;
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "synced");
        const fs::path target = fs::path(dir / "synced") / "purrflux-save.json";
        const fs::path link = fs::path(dir / "data") / "Save.json";
        // A relative target is resolved from the folder that holds the link, not from the working
        // directory, so this one leads from data to synced.
        fs::create_symlink(relative ? fs::path("../synced/purrflux-save.json") : target, link);
        FileSaveTextStore store{dir / "data"};
        FakeClock clock;
        SaveKeeper keeper{store, "Save.json", &clock};
        EXPECT_FALSE(keeper.Load().record);  // the link names no file yet: a first run

        const std::string first = SaveToJson(DistinctRecord(1)), second = SaveToJson(DistinctRecord(2));
        EXPECT_EQ(keeper.Store(first), "");
        EXPECT_EQ(keeper.Store(second), "");
        // Renaming a new file over the link would replace the link itself and leave the synced
        // file out of date.
        ASSERT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadTextFile(target.string()), second);
        EXPECT_EQ(ReadTextFile(dir / "data/Save.json.bak"), first);
        EXPECT_FALSE(fs::is_symlink(dir / "data/Save.json.bak"));
        // Nothing half-written is left in either folder.
        EXPECT_EQ(ScratchDirectory::NamesIn(dir / "synced"), std::vector<std::string>{"purrflux-save.json"});
        // The backup lies beside the link and not beside the target, as a plain file of its own.
        EXPECT_EQ(ScratchDirectory::NamesIn(dir / "data"), (std::vector<std::string>{"Save.json", "Save.json.bak"}));

        SaveKeeper again{store, "Save.json", &clock};
        ASSERT_TRUE(again.Load().record);
        // A second load gives the same record, since loading a good save leaves it in place.
        EXPECT_EQ(*again.Load().record, DistinctRecord(2));
    }
}

// Save after save the old backup's file is written over with the new text: the save is
// always the newest record, the backup the one before, two files and nothing else.
TEST(SaveStorage, SaveAfterSaveKeepsTwoSeparateWholeFiles) {
    ScratchDirectory dir;
    FileSaveTextStore store{dir.path()};
    FakeClock clock;
    SaveKeeper keeper{store, "Save.json", &clock};
    for (int i = 1; i <= 6; ++i) {
        const std::string text = SaveToJson(DistinctRecord(i));
        // The padding runs 700, 1400, 0, 700, 1400, 0 spaces, so a file is written over by shorter
        // and by longer texts. Spaces after the object are valid JSON and do not change the
        // record.
        ASSERT_EQ(keeper.Store(text + std::string(static_cast<std::size_t>(i % 3) * 700, ' ')), "") << i;
        EXPECT_EQ(SaveFromJson(*ReadTextFile(dir / "Save.json")).record, DistinctRecord(i)) << i;
        // The first pass has no earlier save and so no backup to look at.
        if (i > 1) {
            EXPECT_EQ(SaveFromJson(*ReadTextFile(dir / "Save.json.bak")).record, DistinctRecord(i - 1)) << i;
            // Equal names in one file would pass the text checks of a single moment, so this asks
            // the file system whether both lead to the same file.
            EXPECT_FALSE(std::filesystem::equivalent(dir / "Save.json", dir / "Save.json.bak")) << i;
        }
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Save.json", "Save.json.bak"}));
}

// A backup that is another name of the save itself is never written over in place: that
// would change the save too.
TEST(SaveStorage, ABackupSharingTheSavesFileIsLeftWhole) {
    ScratchDirectory dir;
    const std::string old = SaveToJson(DistinctRecord(1));
    WriteTextFileAtomically(dir / "Save.json", old);
    std::filesystem::create_hard_link(dir / "Save.json", dir / "Save.json.bak");
    FileSaveTextStore store{dir.path()};
    FakeClock clock;
    SaveKeeper keeper{store, "Save.json", &clock};
    ASSERT_TRUE(keeper.Load().record);
    EXPECT_EQ(keeper.Store(SaveToJson(DistinctRecord(2))), "");
    EXPECT_EQ(ReadTextFile(dir / "Save.json"), SaveToJson(DistinctRecord(2)));
    // The backup still holds the text that was the save until now, just as after an ordinary save.
    EXPECT_EQ(ReadTextFile(dir / "Save.json.bak"), old);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Save.json", "Save.json.bak"}));
}

// A save that fails on a full disk leaves the save as it was and a whole backup beside it,
// though the old backup's file had been taken to be written over.
TEST(SaveStorage, AFailedSaveOnAFullDiskLeavesTheSaveAndAWholeBackup) {
    ScratchDirectory dir;
    // Declared after dir, so it is destroyed first, before the directory it is mounted in.
    SmallDisk disk(dir / "disk");
    // Mounting may not be allowed where the tests run; the test is then skipped and not counted as
    // failed.
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (" << disk.problem() << ")";
    FileSaveTextStore store{dir / "disk"};
    FakeClock clock;
    SaveKeeper keeper{store, "Save.json", &clock};
    // After three saves the save is record 3 and the backup record 2, so there is an old backup
    // file for the next save to take.
    for (int i = 1; i <= 3; ++i) keeper.Store(SaveToJson(DistinctRecord(i)));
    disk.Fill();
    std::string huge = SaveToJson(DistinctRecord(4));
    // Position 1 is just after the opening brace, so the text stays a valid object with one
    // unknown member and only its size is unusual.
    huge.insert(1, "\"pad\":\"" + std::string(300000, 'p') + "\",");  // more than the disk holds
    // A save that cannot be written is thrown as an exception; the returned report is for saves
    // that succeeded with something to tell.
    EXPECT_THROW(keeper.Store(huge), std::runtime_error);
    EXPECT_EQ(SaveFromJson(*ReadTextFile(dir / "disk/Save.json")).record, DistinctRecord(3));
    const auto backup = ReadTextFile(dir / "disk/Save.json.bak");
    ASSERT_TRUE(backup);
    // Which older record the backup holds is left open here; it only has to be complete enough to
    // load.
    EXPECT_TRUE(SaveFromJson(*backup).record);
    std::filesystem::remove(dir / "disk/filler");
    EXPECT_EQ(keeper.Store(SaveToJson(DistinctRecord(5))), "");
    // Record 3 becomes the backup, which shows that the failed record 4 never took the place of
    // the save.
    EXPECT_EQ(SaveFromJson(*ReadTextFile(dir / "disk/Save.json.bak")).record, DistinctRecord(3));
    EXPECT_EQ(ScratchDirectory::NamesIn(dir / "disk"), (std::vector<std::string>{"Save.json", "Save.json.bak"}));
}

// Both stores hold the same JSON text, so a copy made by hand from one to the other, in either
// direction, loads without conversion.
TEST(SaveStorage, ATextWrittenByOneStoreIsAcceptedByTheOther) {
    FakeClock clock;
    FileEntries files;
    KeyValueEntries keys;
    SaveKeeper fileKeeper{files.store, FileEntries::kMain, &clock};
    SaveKeeper keyKeeper{keys.store, KeyValueEntries::kMain, &clock};

    fileKeeper.Store(SaveToJson(DistinctRecord(4)));
    keys.Put("SV", *files.Get("Save.json"));
    ASSERT_TRUE(keyKeeper.Load().record);
    EXPECT_EQ(*keyKeeper.Load().record, DistinctRecord(4));

    keyKeeper.Store(SaveToJson(DistinctRecord(6)));
    files.Put("Save.json", *keys.Get("SV"));
    ASSERT_TRUE(fileKeeper.Load().record);
    EXPECT_EQ(*fileKeeper.Load().record, DistinctRecord(6));
}

TEST(SqliteKeyValueStore, KeepsAnyStringAndRollsBackAFailedTransaction) {
    ScratchDirectory dir;
    // The text has both kinds of quote, a zero byte in the middle and a four-byte UTF-8 character,
    // which a careless binding or a C string would damage.
    const char raw[] = "quote ' \" and NUL \0 and \xF0\x9F\x90\xB1";
    // The length is given because construction from a plain pointer would stop at the inner zero
    // byte; one is taken off for the terminator.
    const std::string odd(raw, sizeof raw - 1);
    {
        SqliteKeyValueStore kv(dir / "kv.sqlite3");
        // The key is itself SQL text and has to be stored as an ordinary name, not run as part of
        // a statement.
        kv.SetString("'; DROP TABLE kv; --", odd);
        kv.SetString("a", "1");
        // The exception leaves the transaction after both changes were made; it must undo the two
        // together and still reach the caller.
        EXPECT_THROW(kv.Transaction([&] {
            kv.SetString("a", "2");
            kv.DeleteKey("'; DROP TABLE kv; --");
            throw std::runtime_error("stop");
        }),
                     std::runtime_error);
    }
    // The first store went out of scope before this one opens the file, so the values read here
    // come from the database on disk: "a" is back to 1 and the deleted key is present.
    SqliteKeyValueStore reopened(dir / "kv.sqlite3");
    EXPECT_EQ(reopened.GetString("'; DROP TABLE kv; --"), odd);
    EXPECT_EQ(reopened.GetString("a"), "1");
    EXPECT_FALSE(reopened.HasKey("b"));
    reopened.DeleteKey("a");
    EXPECT_FALSE(reopened.HasKey("a"));
}

}  // namespace
