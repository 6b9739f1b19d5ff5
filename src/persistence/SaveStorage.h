#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "persistence/SaveToFile.h"

class KeyValueStore;
class LocalClock;

// Where the text of the saved game lives: named entries (the save, its backup, records put
// aside) in a directory of files or in a key-value store. Each operation is atomic: a
// crash at any moment leaves every entry holding either its old or its new text.
class SaveTextStore {
public:
    virtual ~SaveTextStore() = default;

    struct Entry {
        enum Status { Missing, Present, Unreadable, TooLarge } status = Missing;
        std::string text;        // when Present
        std::string error;       // when Unreadable
        std::uint64_t size = 0;  // when TooLarge: the entry's real size, in bytes (it was not read)
        // When Present, the version of what was read, if the store keeps versions.
        std::optional<std::string> version;
    };
    // Reads an entry whole, unless it is larger than any saved game could be.
    virtual Entry Read(const std::string& name) = 0;
    // An entry's version as it is now: it changes whenever anyone writes the entry. nullopt
    // when the entry is missing or the store cannot tell without reading it.
    virtual std::optional<std::string> Version(const std::string& name) = 0;
    // Puts `text` under `name`. With `keepOld`, what `name` held until now becomes
    // `backupName` in the same step, so `name` is never without a whole text. Returns the
    // new entry's version, if the store keeps versions.
    virtual std::optional<std::string> Write(const std::string& name, const std::string& text,
                                             const std::string& backupName, bool keepOld) = 0;
    // Renames entry `from` to `to`. False, with nothing changed, when `to` already exists.
    virtual bool MoveAside(const std::string& from, const std::string& to) = 0;
    // Where an entry is, for messages to the player.
    virtual std::string Where(const std::string& name) const = 0;
};

// Entries are files of one directory; every write goes through a flushed temporary file,
// and the old file becomes the backup by a second name, without being read or copied. A
// symbolic link in the directory is saved through to the file it names.
class FileSaveTextStore : public SaveTextStore {
public:
    explicit FileSaveTextStore(std::string directory) : directory_(std::move(directory)) {}
    Entry Read(const std::string& name) override;
    std::optional<std::string> Version(const std::string& name) override;
    std::optional<std::string> Write(const std::string& name, const std::string& text, const std::string& backupName,
                                     bool keepOld) override;
    bool MoveAside(const std::string& from, const std::string& to) override;
    std::string Where(const std::string& name) const override;

private:
    std::string directory_;
};

// Entries are keys of a key-value store; with a SqliteKeyValueStore each operation is one
// transaction, with any other store the writes are ordered so that no text is ever lost.
class KeyValueSaveTextStore : public SaveTextStore {
public:
    explicit KeyValueSaveTextStore(KeyValueStore& store) : store_(store) {}
    Entry Read(const std::string& name) override;
    std::optional<std::string> Version(const std::string&) override { return std::nullopt; }
    std::optional<std::string> Write(const std::string& name, const std::string& text, const std::string& backupName,
                                     bool keepOld) override;
    bool MoveAside(const std::string& from, const std::string& to) override;
    std::string Where(const std::string& name) const override;

private:
    KeyValueStore& store_;
};

// "YYYYMMDD-HHMMSS" of the clock's local time, or of the system's when there is no clock:
// the date in the names of records put aside.
std::string CorruptStamp(const LocalClock* clock);

// Moves entry `name` to "<name><tag><stamp>" (see CorruptStamp), or "...-2" and on when that
// is taken; returns where it went. Throws std::runtime_error when it cannot.
std::string MoveToDatedName(SaveTextStore& store, const std::string& name, const std::string& tag,
                            const LocalClock* clock);

// Why a stored entry cannot be used, as loading judges it; empty when it holds a good
// record, which is then put in `out` (if given). Text from outside the game (an import) is
// judged by this too, as a Present entry.
std::string JudgeStoredEntry(const SaveTextStore::Entry& entry, std::optional<SaveToFile>* out);

// The rules both persistence variants share: a bad stored record is never applied and
// never overwritten, only moved aside under a dated name; the backup is tried next; each
// save keeps the previous good text as the backup.
class SaveKeeper {
public:
    // `mainName` is "Save.json" or "SV"; the backup is `mainName` + ".bak".
    SaveKeeper(SaveTextStore& store, std::string mainName, const LocalClock* clock);

    struct Loaded {
        std::optional<SaveToFile> record;  // nothing on a first run or when nothing good was kept
        std::string report;                // one line for the player when something was wrong
    };
    Loaded Load();

    // Stores `text` (a record's JSON). Returns a line for the player when the stored record
    // had gone bad and was moved aside first, else empty. Throws std::runtime_error when it
    // cannot store, or when a refused record could not be moved aside (it is never
    // overwritten).
    std::string Store(const std::string& text);

    // Makes way for a new game: the save goes aside as "<main>.reset-<stamp>" and its
    // backup as "<main>.bak.reset-<stamp>" (a backup left alone would be loaded in place of
    // the missing save). Nothing is deleted. Returns where the save went, empty when there
    // was none. Throws std::runtime_error when an entry cannot be moved; what was moved
    // stays moved, and the save is moved first.
    std::string SetAsideForNewGame();

    const std::string& mainName() const { return main_; }
    std::string backupName() const { return main_ + ".bak"; }

private:
    // Moves a bad entry aside under "<name>.corrupt-<stamp>"; returns where it went.
    std::string PutAside(const std::string& name);

    SaveTextStore& store_;
    std::string main_;
    const LocalClock* clock_;
    // Set when a bad record could not be moved aside: saving would overwrite it.
    std::string blocked_;
    // The version of the main entry when it last held a record this keeper loaded or
    // wrote: while it is unchanged, the next save keeps it as the backup without reading it.
    std::optional<std::string> knownGood_;
};
