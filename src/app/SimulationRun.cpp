/*
 * Turns the command-line options into simulation settings, runs one simulation and prints its
 * summary. The data directory is either the one asked for or a scratch directory that lives until
 * the run is over. It is settled and locked before the simulation starts, because the sessions
 * save into it and load from it, and the report is written last, from the finished record.
 */
#include "app/SimulationRun.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/PacingReport.h"
#include "app/PlayerProfile.h"
#include "app/Simulator.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "platform/desktop/DesktopServices.h"

namespace {

// A data directory of its own for a simulation not given one, removed at the end: the
// simulated month never touches the player's own save.
class ScratchDataDirectory {
public:
    ScratchDataDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "purrflux-simulate-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real name only after it succeeds.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data directory in " + pattern);
        path_ = pattern;
    }
    ~ScratchDataDirectory() {
        std::error_code ignored;
        // This overload hands a removal failure back in ignored instead of throwing it, since an
        // exception leaving a destructor would end the program.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDataDirectory(const ScratchDataDirectory&) = delete;
    ScratchDataDirectory& operator=(const ScratchDataDirectory&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int RunSimulation(const CommandLine& options, const std::string& argv0) {
    SimulationSettings settings;
    settings.contentDirectory = FindContentDirectory(argv0);
    settings.player =
        LoadPlayerProfile(PlayerProfilePath(options.player.value_or("committed"), settings.contentDirectory));
    settings.days = *options.simulateDays;
    if (options.clock) settings.firstDay = {options.clock->year, options.clock->month, options.clock->day, 0, 0, 0};
    if (options.seed) settings.seed = *options.seed;
    settings.language = options.language;
    settings.store = options.store;
    settings.ads = options.ads;
    settings.screenshot = options.screenshotOnExit;
    settings.screenWidth = options.width;
    settings.screenHeight = options.height;

    std::optional<ScratchDataDirectory> scratch;
    if (options.dataDir) {
        settings.dataDirectory = PrepareDataDirectory(options.dataDir);
    } else {
        scratch.emplace();
        settings.dataDirectory = scratch->path();
    }
    // Declared after scratch, so it is destroyed first, before the scratch directory is removed.
    const DataDirectoryLock lock(settings.dataDirectory);
    if (lock.held()) RemoveStaleTemporaries(settings.dataDirectory);

    const PacingRecord record = Simulate(settings);
    std::cout << PacingSummary(record);
    if (options.reportDir) {
        WritePacingReport(record, *options.reportDir);
        std::cout << "report: " << *options.reportDir
                  << "/milestones.csv, sessions.csv, pacing.svg, first-session.txt\n";
    }
    return 0;
}
