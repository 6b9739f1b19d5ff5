#include "persistence/SaveLoad.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "persistence/SqliteKeyValueStore.h"
#include "platform/Scene.h"

SaveLoad::SaveLoad() = default;
SaveLoad::~SaveLoad() = default;

namespace {
// Renames `from` to the first free "<to>", "<to>-2", ...; the name used, or empty.
std::string RenameToFreeName(const std::string& from, const std::string& to) {
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate = n == 1 ? to : to + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE) == 0) return candidate;
        if (errno != EEXIST) return {};
    }
    return {};
}
}  // namespace

std::unique_ptr<SqliteKeyValueStore> OpenKeepingDamaged(const std::string& path, const LocalClock* clock,
                                                        std::string& report) {
    try {
        auto store = std::make_unique<SqliteKeyValueStore>(path);
        store->GetString(SaveLoad::kKey);  // damage shows on the first read
        return store;
    } catch (const SqliteError& e) {
        if (!e.damaged()) throw;
        const std::string kept = RenameToFreeName(path, path + ".corrupt-" + DatedStamp(clock));
        if (kept.empty())
            throw SqliteError(std::string(e.what()) + "; could not move it aside: " + std::strerror(errno), e.code());
        // The journal belongs to the damaged file; a new database must not replay it.
        for (const char* suffix : {"-journal", "-wal"}) {
            std::error_code ec;
            if (std::filesystem::exists(path + suffix, ec)) RenameToFreeName(path + suffix, kept + suffix);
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
