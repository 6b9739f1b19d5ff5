#pragma once
#include <string>

#include "persistence/SaveStoreKind.h"
#include "persistence/SaveToFile.h"
#include "platform/Services.h"

// The saved game in the player's hands: the exported file's name and folder, what an
// import shows of a record before it replaces the game, and the two command-line jobs on a
// data directory's store. An exported text is the record as the save holds it (SaveToJson:
// the 88 members in order); an imported one is checked exactly as a stored record is at
// load (JudgeStoredEntry), with the same size limit.

// The folder of the data directory that exports go to.
inline constexpr const char* kExportFolder = "exports";

// "purrflux-save-YYYY-MM-DD-HHMM.json" of a local time: a name made by the game alone.
std::string ExportFileName(const LocalDateTime& when);

// Writes `text` atomically into the export folder of the data directory (made if missing)
// as ExportFileName(when), or with "-2", "-3" ... before ".json" when that name is taken, so
// an earlier export is never written over. Returns the path written; throws
// std::runtime_error naming the path when it cannot.
std::string WriteExportFile(const std::string& dataDirectory, const std::string& text, const LocalDateTime& when);

// What a record holds, as an import shows it before it replaces the game.
struct SaveSummary {
    double balance = 0.0;
    int catsBought = 0;           // cats at level 1 or more
    int achievementsClaimed = 0;  // the record's count of claims
};
SaveSummary Summarize(const SaveToFile& record);

// The outcome of a job on a data directory's store: done or not, and a line saying where
// (the save exported, the save installed and what became of the one it replaced) or why
// not. The export's text is in `text`.
struct TransferOutcome {
    bool done = false;
    std::string text;
    std::string message;
};

// The data directory's saved game in the store of `kind`, as an export: refused when there
// is none or the stored record is one loading would refuse. Changes nothing in the store.
TransferOutcome ExportStoredGame(const std::string& dataDirectory, SaveStoreKind kind);

// Reads an import from the file at `path` as the save itself is read (not blocking, a
// regular file, at most kMaxSaveTextBytes) and checks it as loading does.
SaveReadResult ReadImportFile(const std::string& path);

// Stores `record` as the data directory's saved game in the store of `kind`; the save it
// replaces stays as the backup (one that loading would refuse is moved aside instead, as a
// save does). The caller makes sure no game runs on the directory meanwhile.
TransferOutcome InstallStoredGame(const std::string& dataDirectory, SaveStoreKind kind, const SaveToFile& record,
                                  const LocalClock* clock);
