/*
 * Stores the saved game's text under names, in files or in a key-value store, and decides which
 * stored record may be loaded, overwritten or kept as the backup. SaveKeeper holds those rules and
 * reaches either kind of store through SaveTextStore. Load judges the main record, falls back to
 * the backup and moves refused records aside; Store lets the old record become the backup only
 * when it is known or found to be good. `knownGood_` links the two by remembering the version last
 * loaded or written, and `blocked_` stops saving when a refused record could not be moved.
 */
#include "persistence/SaveStorage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "persistence/SqliteKeyValueStore.h"
#include "platform/Services.h"
#include "platform/TextFile.h"

namespace fs = std::filesystem;

// ---- files -------------------------------------------------------------------------------

std::string FileSaveTextStore::Where(const std::string& name) const { return (fs::path(directory_) / name).string(); }

// Read casts one status straight to the other, so both enums must keep the same numbering; a value
// moved in one of them stops the build here.
static_assert(static_cast<int>(SaveTextStore::Entry::Missing) == DataFileRead::Missing &&
              static_cast<int>(SaveTextStore::Entry::Present) == DataFileRead::Present &&
              static_cast<int>(SaveTextStore::Entry::Unreadable) == DataFileRead::Unreadable &&
              static_cast<int>(SaveTextStore::Entry::TooLarge) == DataFileRead::TooLarge);

SaveTextStore::Entry FileSaveTextStore::Read(const std::string& name) {
    // Not blocking, regular files only, and an oversized file refused by its size, unread: a
    // pipe or a device under the save's name must not hang or exhaust the start of the game.
    DataFileRead file = ReadDataFile(Where(name), kMaxSaveTextBytes);
    Entry entry;
    entry.status = static_cast<Entry::Status>(file.status);
    entry.text = std::move(file.text);
    entry.error = std::move(file.error);
    entry.size = file.size;
    entry.version = std::move(file.version);
    return entry;
}

std::optional<std::string> FileSaveTextStore::Version(const std::string& name) { return FileVersion(Where(name)); }

std::optional<std::string> FileSaveTextStore::Write(const std::string& name, const std::string& text,
                                                    const std::string& backupName, bool keepOld) {
    // Without `keepOld` the backup name is not touched, so a good backup outlives a main record
    // that was missing or bad.
    if (keepOld) return ReplaceTextFileKeepingOld(Where(name), text, Where(backupName));
    return WriteTextFileAtomically(Where(name), text);
}

// Returns false when the target name is taken, which tells MoveToDatedName to try the next one;
// any other failure throws.
bool FileSaveTextStore::MoveAside(const std::string& from, const std::string& to) {
    const std::string src = Where(from), dst = Where(to);
    // The check for a free name and the rename are one step in the kernel, so a file that appears
    // in between cannot be overwritten.
    if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) return false;
        // These three codes can mean that the no-replace flag or the call itself is not supported,
        // so the plain rename below gets its turn.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
            throw std::runtime_error("cannot rename " + src + " to " + dst + ": " + std::strerror(errno));
        // A file system without no-replace renames: look first.
        std::error_code ec;
        // symlink_status looks at the link itself: a dangling link counts as taken, where a check
        // that follows it would find nothing and let the rename replace it.
        if (fs::exists(fs::symlink_status(dst, ec))) return false;
        if (::rename(src.c_str(), dst.c_str()) != 0)
            throw std::runtime_error("cannot rename " + src + " to " + dst + ": " + std::strerror(errno));
    }
    // Syncing the directory makes the new name last through a power loss. It is best effort: the
    // rename has already happened, so a failure here does not change the result.
    const int dirFd = ::open(directory_.empty() ? "." : directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// ---- key-value store ---------------------------------------------------------------------

namespace {
// Only the SQLite store offers a transaction. With another store the steps simply run one after
// the other, so each body must order its writes to lose nothing if it stops halfway.
void AsOneStep(KeyValueStore& store, const std::function<void()>& body) {
    if (auto* sqlite = dynamic_cast<SqliteKeyValueStore*>(&store))
        sqlite->Transaction(body);
    else
        body();
}
}  // namespace

std::string KeyValueSaveTextStore::Where(const std::string& name) const {
    if (auto* sqlite = dynamic_cast<const SqliteKeyValueStore*>(&store_))
        return "key " + name + " of " + sqlite->path();
    return "key " + name + " of the key-value store";
}

SaveTextStore::Entry KeyValueSaveTextStore::Read(const std::string& name) {
    Entry entry;
    try {
        // The size first: an oversized value is refused without being read whole.
        const std::optional<std::size_t> size = store_.ValueSize(name);
        if (!size) return entry;
        if (*size > kMaxSaveTextBytes) {
            entry.status = Entry::TooLarge;
            // The size goes into the reason that JudgeStoredEntry gives for the refusal.
            entry.size = *size;
            return entry;
        }
        if (auto text = store_.GetString(name)) {
            entry.status = Entry::Present;
            entry.text = std::move(*text);
        }
    } catch (const std::exception& e) {
        // A store error becomes a status instead of an exception, so Load can still go on to the
        // backup.
        entry.status = Entry::Unreadable;
        entry.error = e.what();
    }
    return entry;
}

std::optional<std::string> KeyValueSaveTextStore::Write(const std::string& name, const std::string& text,
                                                        const std::string& backupName, bool keepOld) {
    AsOneStep(store_, [&] {
        // The backup is written before the main text: a stop between the two leaves the old text
        // under both names. The other order would already have lost it.
        if (keepOld)
            if (auto old = store_.GetString(name)) store_.SetString(backupName, *old);
        store_.SetString(name, text);
    });
    // No version is given, so `knownGood_` is empty after a save to this store and the next Store
    // reads and judges the main record again.
    return std::nullopt;
}

bool KeyValueSaveTextStore::MoveAside(const std::string& from, const std::string& to) {
    bool moved = false;
    AsOneStep(store_, [&] {
        // Leaves only the lambda; `moved` stays false and the caller tries another name.
        if (store_.HasKey(to)) return;
        const auto text = store_.GetString(from);
        if (!text) throw std::runtime_error(Where(from) + " is gone");
        // Copy first, then delete: without a transaction a crash leaves two copies, not none.
        store_.SetString(to, *text);
        store_.DeleteKey(from);
        moved = true;
    });
    return moved;
}

// ---- shared rules ------------------------------------------------------------------------

std::string CorruptStamp(const LocalClock* clock) {
    // Without a clock the stamp comes from LocalTimeStamp instead.
    if (!clock) return LocalTimeStamp();
    const LocalDateTime t = clock->Now();
    char buf[64];
    // Zero padding (month 3 prints as 03) gives each part a fixed width, so names with the same
    // prefix sort by time.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

SaveKeeper::SaveKeeper(SaveTextStore& store, std::string mainName, const LocalClock* clock)
    : store_(store), main_(std::move(mainName)), clock_(clock) {}

std::string MoveToDatedName(SaveTextStore& store, const std::string& name, const std::string& tag,
                            const LocalClock* clock) {
    const std::string base = name + tag + CorruptStamp(clock);
    // The first try is the bare stamp, then "-2", "-3" and so on up to "-1000". Two moves within
    // the same second therefore get different names instead of one replacing the other.
    for (int n = 1; n <= 1000; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        if (store.MoveAside(name, candidate)) return store.Where(candidate);
    }
    throw std::runtime_error("no free name for " + base);
}

std::string SaveKeeper::PutAside(const std::string& name) { return MoveToDatedName(store_, name, ".corrupt-", clock_); }

std::string SaveKeeper::SetAsideForNewGame() {
    std::string where;
    // Only presence counts here: a record that is unreadable or too large is moved as well.
    if (store_.Read(main_).status != SaveTextStore::Entry::Missing)
        where = MoveToDatedName(store_, main_, ".reset-", clock_);
    // The backup has to go too. If it stayed, the next Load would find no main record, take the
    // backup and bring the old game back.
    if (store_.Read(backupName()).status != SaveTextStore::Entry::Missing)
        MoveToDatedName(store_, backupName(), ".reset-", clock_);
    // The next save starts a new line of records: there is no good one to keep as backup.
    knownGood_.reset();
    return where;
}

// Returns why the entry cannot be used, or an empty string when it can. Callers rule out Missing
// first, as it has no case of its own here and would be parsed as text.
std::string JudgeStoredEntry(const SaveTextStore::Entry& entry, std::optional<SaveToFile>* out) {
    if (entry.status == SaveTextStore::Entry::Unreadable) return "cannot be read: " + entry.error;
    if (entry.status == SaveTextStore::Entry::TooLarge)
        return "larger than any saved game (" + std::to_string(entry.size) + " bytes)";
    SaveReadResult r = SaveFromJson(entry.text);
    if (!r.record) return r.error;
    // `out` is written only on success, so after a refusal Load's record is still empty and free
    // for the backup.
    if (out) *out = std::move(r.record);
    return {};
}

SaveKeeper::Loaded SaveKeeper::Load() {
    Loaded result;
    const SaveTextStore::Entry main = store_.Read(main_);
    std::string report;
    if (main.status == SaveTextStore::Entry::Missing) {
        // No save but a backup: the last run loaded that backup in place of a bad save and
        // ended before saving. Starting afresh would soon write the new game over it.
        if (store_.Read(backupName()).status == SaveTextStore::Entry::Missing) return result;
        report = "purrflux: no saved game at " + store_.Where(main_);
    } else {
        const std::string why = JudgeStoredEntry(main, &result.record);
        if (why.empty()) {
            // Lets the first Store keep this record as the backup without parsing it again,
            // provided the version is still the same.
            knownGood_ = main.version;
            return result;
        }
        report = "purrflux: the saved game " + store_.Where(main_) + " was not loaded (" + why + ")";
    }
    const auto putAside = [&](const std::string& name) {
        try {
            report += "; kept it as " + PutAside(name);
        } catch (const std::exception& e) {
            // From here on Store throws, because writing would destroy the only copy of the
            // refused record.
            blocked_ = "a refused record could not be moved aside (" + std::string(e.what()) + ")";
            report += "; could not move it aside (" + std::string(e.what()) + "), so this run will not save over it";
        }
    };
    if (main.status != SaveTextStore::Entry::Missing) putAside(main_);

    const std::string backup = backupName();
    const SaveTextStore::Entry kept = store_.Read(backup);
    if (kept.status == SaveTextStore::Entry::Missing) {
        report += "; no backup, starting a new game";
    } else if (const std::string whyBackup = JudgeStoredEntry(kept, &result.record); whyBackup.empty()) {
        // The backup stays under its own name. The main name is empty now, so the next Store
        // writes there without touching the backup; the Store after that replaces the backup with
        // the record written in between.
        report += "; loaded the backup " + store_.Where(backup);
    } else {
        report += "; the backup was not loaded either (" + whyBackup + ")";
        putAside(backup);
        report += "; starting a new game";
    }
    result.report = std::move(report);
    return result;
}

std::string SaveKeeper::Store(const std::string& text) {
    if (!blocked_.empty()) throw std::runtime_error("not saved: " + blocked_);
    std::string report;
    bool keepOld = false;
    // Unchanged since this keeper loaded or wrote it: a good record, kept as the backup
    // without reading it again.
    if (knownGood_ && store_.Version(main_) == knownGood_) {
        keepOld = true;
    } else {
        // Forgotten before anything below can throw, so a failed attempt leaves no outdated
        // version to trust.
        knownGood_.reset();
        const SaveTextStore::Entry current = store_.Read(main_);
        if (current.status != SaveTextStore::Entry::Missing) {
            // Only a good record becomes the backup; a bad one (changed behind the game's
            // back) is kept aside rather than written over.
            if (const std::string why = JudgeStoredEntry(current, nullptr); why.empty()) {
                keepOld = true;
            } else {
                // If PutAside throws, Store ends before the write and the bad record stays where
                // it was.
                report = "purrflux: the saved game " + store_.Where(main_) + " had gone bad (" + why +
                         "); kept it as " + PutAside(main_);
            }
        }
    }
    // Set only after the write has succeeded; the text just written is what the next Store may
    // keep as the backup.
    knownGood_ = store_.Write(main_, text, backupName(), keepOld);
    return report;
}
