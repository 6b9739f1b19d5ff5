/*
 * Keeps the saved game in a key-value store: the one the screen's services offer, or else a SQLite
 * database opened here. PrepareStore runs once from the base class's Awake and stacks a text store
 * and a SaveKeeper on that store. A damaged database is moved aside and replaced by a new one, so
 * the game can still start and save.
 */
#include "persistence/SaveLoad.h"

#include <filesystem>

#include "persistence/SqliteKeyValueStore.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"

// Defined here because the header only declares SqliteKeyValueStore, and unique_ptr needs the
// complete type to destroy it.
SaveLoad::SaveLoad() = default;
SaveLoad::~SaveLoad() = default;

std::unique_ptr<SqliteKeyValueStore> OpenKeepingDamaged(const std::string& path, const LocalClock* clock,
                                                        std::string& report) {
    try {
        auto store = std::make_unique<SqliteKeyValueStore>(path);
        store->GetString(SaveLoad::kKey);  // damage shows on the first read
        return store;
    } catch (const SqliteError& e) {
        // Other errors leave the file where it is, since moving it would hide a good save. By now
        // `store` has been destroyed by the unwinding, so it no longer holds the file that is
        // about to be renamed.
        if (!e.damaged()) throw;
        std::string kept;
        try {
            kept = KeepAside(path, CorruptStamp(clock));
        } catch (const std::exception& failure) {
            throw SqliteError(std::string(e.what()) + "; could not move it aside: " + failure.what(), e.code());
        }
        // The journal belongs to the damaged file; a new database must not replay it.
        for (const char* suffix : {"-journal", "-wal"}) {
            std::error_code ec;
            if (!std::filesystem::exists(path + suffix, ec)) continue;
            try {
                RenameToFreeName(path + suffix, kept + suffix);
            } catch (const std::exception&) {
                // Best effort: the damaged database itself is aside already.
            }
        }
        std::filesystem::remove(path + "-shm");
        report = "purrflux: the key-value store " + path + " was damaged (" + e.what() + "); kept it as " + kept +
                 "; starting a new game";
        return std::make_unique<SqliteKeyValueStore>(path);
    }
}

SaveKeeper* SaveLoad::PrepareStore() {
    const Services& services = scene().services();
    KeyValueStore* store = services.keyValueStore;
    if (!store) {
        const std::string path = (std::filesystem::path(services.dataDirectory) / kDatabaseName).string();
        std::string report;
        try {
            ownStore_ = OpenKeepingDamaged(path, services.clock, report);
        } catch (const std::exception& e) {
            Report(std::string("purrflux: the game cannot be saved: ") + e.what());
            // With a null keeper the base class neither loads nor saves; the reason stays readable
            // through saveProblem().
            NoStore(e.what());
            return nullptr;
        }
        Report(report);
        store = ownStore_.get();
    }
    entries_ = std::make_unique<KeyValueSaveTextStore>(*store);
    saveKeeper_ = std::make_unique<SaveKeeper>(*entries_, kKey, services.clock);
    return saveKeeper_.get();
}
