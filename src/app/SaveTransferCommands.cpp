/*
 * Runs the two command-line transfers of a saved game and turns each result into one line of
 * output and an exit code. Export reads the stored game and then writes the file; import takes the
 * data directory's lock, checks the file and only then installs its record. Reasons for refusing
 * go to stderr, successes to stdout.
 */
#include "app/SaveTransferCommands.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "persistence/SaveTransfer.h"
#include "platform/Excerpt.h"
#include "platform/NumberFormat.h"
#include "platform/TextFile.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "platform/desktop/DesktopServices.h"

namespace {
// Returns the exit code as well as printing, so a caller can leave with one return statement.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "purrflux: %s\n", why.c_str());
    return 1;
}

// "5,000,003,958 PF, 5 of 16 cats, 12 achievements"
std::string Describe(const SaveSummary& summary) {
    NumberFormat amounts;
    amounts.decimalDigits = 0;
    return amounts.Format(summary.balance) + " PF, " + std::to_string(summary.catsBought) + " of " +
           std::to_string(kSavedCats) + " cats, " + std::to_string(summary.achievementsClaimed) + " achievements";
}
}  // namespace

int ExportSaveCommand(const CommandLine& options) {
    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    const TransferOutcome exported = ExportStoredGame(dataDir, options.store);
    if (!exported.done) return Refuse("not exported: " + exported.message);
    // The option is dereferenced without a test: the caller must come here only when exportSave is
    // set. The same holds for importSave below.
    const std::string file = *options.exportSave;
    try {
        WriteTextFileAtomically(file, exported.text);
    } catch (const std::exception& e) {
        return Refuse(std::string("not exported: ") + e.what());
    }
    std::printf("purrflux: exported %s to %s\n", exported.message.c_str(), Excerpt(file, 300).c_str());
    std::fflush(stdout);
    return 0;
}

int ImportSaveCommand(const CommandLine& options) {
    const std::string file = *options.importSave;
    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    // A running game would save its own game over the import at its next save.
    std::optional<DataDirectoryLock> lock;
    try {
        // The optional is declared outside the try block so that the lock outlives it and is held
        // until the function returns, past the install.
        lock.emplace(dataDir);
    } catch (const DataDirectoryBusy&) {
        return Refuse("not imported: a game is running with the data directory " + dataDir + "; close it first");
    }
    const SaveReadResult read = ReadImportFile(file);
    if (!read.record)
        return Refuse("not imported: " + Excerpt(file, 300) + " is no saved game to load (" + read.error + ")");
    const SystemClock systemClock;
    const GameTimeClock givenClock(options.clock.value_or(LocalDateTime{}));
    // Both clocks are locals that outlive the install call; givenClock holds a default time when
    // no --clock was given and is then not used.
    const LocalClock* clock = options.clock ? static_cast<const LocalClock*>(&givenClock) : &systemClock;
    const TransferOutcome installed = InstallStoredGame(dataDir, options.store, *read.record, clock);
    if (!installed.done) return Refuse("not imported: " + installed.message);
    std::printf("purrflux: imported %s (%s) as %s\n", Excerpt(file, 300).c_str(),
                Describe(Summarize(*read.record)).c_str(), installed.message.c_str());
    std::fflush(stdout);
    return 0;
}
