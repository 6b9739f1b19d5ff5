/*
 * Carries one saved game between a data directory's store and loose JSON text. For an export,
 * ExportStoredGame opens the store without creating it, judges the main entry and leaves the JSON
 * in the outcome, and WriteExportFile puts such a text on disk. For an import, ReadImportFile
 * judges a file the same way, and InstallStoredGame hands the record to a SaveKeeper on a store it
 * may create. The two store jobs turn exceptions into a message with `done` false, while
 * WriteExportFile lets them out to its caller.
 */
#include "persistence/SaveTransfer.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "persistence/NewSaveLoad.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveStorage.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

std::string ExportFileName(const LocalDateTime& when) {
    char name[64];
    // The widths pad with zeros, so 7 March 2024 at 9:05 gives
    // "purrflux-save-2024-03-07-0905.json". The name is only as fine as the minute, so two exports
    // within one minute ask for the same name.
    std::snprintf(name, sizeof name, "purrflux-save-%04d-%02d-%02d-%02d%02d.json", when.year, when.month, when.day,
                  when.hour, when.minute);
    return name;
}

std::string WriteExportFile(const std::string& dataDirectory, const std::string& text, const LocalDateTime& when) {
    const fs::path folder = fs::path(dataDirectory) / kExportFolder;
    std::error_code ec;
    // Makes the last folder level only, so the data directory itself must exist. A folder already
    // there is no error, which is why the is_directory check decides and not `ec`.
    fs::create_directory(folder, ec);
    if (!fs::is_directory(folder, ec)) throw std::runtime_error("cannot make the folder " + folder.string());
    const std::string name = ExportFileName(when);
    const std::string stem = name.substr(0, name.size() - std::string(".json").size());
    for (int n = 1; n <= 1000; ++n) {
        const fs::path path = folder / (n == 1 ? name : stem + "-" + std::to_string(n) + ".json");
        // symlink_status looks at a link itself and not at its target, so a link that leads
        // nowhere still counts as a taken name.
        if (fs::exists(fs::symlink_status(path, ec))) continue;
        WriteTextFileAtomically(path.string(), text);
        return path.string();
    }
    throw std::runtime_error("no free name for " + (folder / name).string());
}

SaveSummary Summarize(const SaveToFile& record) {
    SaveSummary summary;
    summary.balance = record.glbScore;
    // Level 0 means not bought: levels 3, 0, 1 count as 2 cats.
    for (int level : record.levelCat) summary.catsBought += level > 0 ? 1 : 0;
    summary.achievementsClaimed = record.getAllAchiev;
    return summary;
}

namespace {
// A report meant for a line of its own, as part of a longer line.
std::string Clause(const std::string& report) {
    // The prefix is cut only from the very start of the report, since rfind with position 0 looks
    // nowhere else; other text comes back whole.
    constexpr std::string_view kPrefix = "purrflux: ";
    return report.rfind(kPrefix, 0) == 0 ? report.substr(kPrefix.size()) : report;
}

// A data directory's save as the game keeps it: the entries, and the main entry's name.
struct StoreOfDirectory {
    // `entries` is built on `*database`, so it is declared after it and is destroyed first.
    // Holding the database by pointer keeps its address fixed when the struct is moved.
    std::unique_ptr<SqliteKeyValueStore> database;
    std::unique_ptr<SaveTextStore> entries;
    std::string mainName;
    std::string report;  // a damaged database was moved aside
};

// Opens the store of `kind`. Without `create`, a database that is not there is not made:
// `entries` stays null.
StoreOfDirectory OpenStore(const std::string& dataDirectory, SaveStoreKind kind, bool create, const LocalClock* clock) {
    StoreOfDirectory store;
    // The file store is made the same way with or without `create`, so `entries` is never null for
    // this kind.
    if (kind == SaveStoreKind::File) {
        store.entries = std::make_unique<FileSaveTextStore>(dataDirectory);
        store.mainName = NewSaveLoad::kFileName;
        return store;
    }
    const std::string path = (fs::path(dataDirectory) / SaveLoad::kDatabaseName).string();
    store.mainName = SaveLoad::kKey;
    std::error_code ec;
    // Opening a SqliteKeyValueStore creates a missing file, so a mere read has to look for the
    // file first.
    if (!create && !fs::exists(path, ec)) return store;
    // Only the creating path may move a damaged database aside and fill `report`. Without `create`
    // the SqliteError goes to the caller and the file stays where it is.
    store.database =
        create ? OpenKeepingDamaged(path, clock, store.report) : std::make_unique<SqliteKeyValueStore>(path);
    store.entries = std::make_unique<KeyValueSaveTextStore>(*store.database);
    return store;
}
}  // namespace

TransferOutcome ExportStoredGame(const std::string& dataDirectory, SaveStoreKind kind) {
    TransferOutcome outcome;
    try {
        StoreOfDirectory store = OpenStore(dataDirectory, kind, false, nullptr);
        const SaveTextStore::Entry entry = store.entries ? store.entries->Read(store.mainName) : SaveTextStore::Entry{};
        // With no database there is no store to ask for the location, so the path is put together
        // here for the message.
        const std::string where = store.entries ? store.entries->Where(store.mainName)
                                                : (fs::path(dataDirectory) / SaveLoad::kDatabaseName).string();
        if (entry.status == SaveTextStore::Entry::Missing) {
            outcome.message = "no saved game at " + where;
            return outcome;
        }
        std::optional<SaveToFile> record;
        // An empty reason means that the record was filled in, which the dereference below relies
        // on.
        if (const std::string why = JudgeStoredEntry(entry, &record); !why.empty()) {
            outcome.message = "the saved game " + where + " cannot be exported (" + why + ")";
            return outcome;
        }
        // The text is written anew from the checked record, not copied from the stored bytes.
        outcome.text = SaveToJson(*record);
        outcome.message = "the saved game " + where;
        outcome.done = true;
    } catch (const std::exception& e) {
        outcome.message = e.what();
    }
    return outcome;
}

SaveReadResult ReadImportFile(const std::string& path) {
    const fs::path file(path);
    // The path is split into folder and file name so that the class that reads file saves reads
    // the import too.
    FileSaveTextStore folder(file.parent_path().string());
    const SaveTextStore::Entry entry = folder.Read(file.filename().string());
    if (entry.status == SaveTextStore::Entry::Missing) return {std::nullopt, "no such file"};
    SaveReadResult result;
    result.error = JudgeStoredEntry(entry, &result.record);
    return result;
}

TransferOutcome InstallStoredGame(const std::string& dataDirectory, SaveStoreKind kind, const SaveToFile& record,
                                  const LocalClock* clock) {
    TransferOutcome outcome;
    try {
        StoreOfDirectory store = OpenStore(dataDirectory, kind, true, clock);
        SaveKeeper keeper(*store.entries, store.mainName, clock);
        // Must be asked before Store, because afterwards the main entry is there in either case
        // and a first install would claim to have replaced something.
        const bool hadSave = store.entries->Read(store.mainName).status != SaveTextStore::Entry::Missing;
        const std::string report = keeper.Store(SaveToJson(record));
        outcome.message = store.entries->Where(store.mainName);
        // A report from the keeper takes the place of the backup note, so the message never gives
        // two accounts of the old save.
        if (!report.empty())
            outcome.message += "; " + Clause(report);
        else if (hadSave)
            outcome.message += "; the one it replaced is kept as " + store.entries->Where(keeper.backupName());
        // What happened on opening goes in front, as it came before the save was stored.
        if (!store.report.empty()) outcome.message = Clause(store.report) + "; " + outcome.message;
        outcome.done = true;
    } catch (const std::exception& e) {
        outcome.message = e.what();
    }
    return outcome;
}
