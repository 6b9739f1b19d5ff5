/*
 * Runs the program in one mode per start and turns its outcome into an exit code. The parsed
 * options pick the mode, with the game itself as the fallback, and the mode's own return value
 * becomes the exit code. Exceptions end in the handlers of main, which print one line to stderr.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/PlayerProfile.h"
#include "app/ReminderDelivery.h"
#include "app/SaveTransferCommands.h"
#include "app/ScriptRunner.h"
#include "app/SimulationRun.h"
#include "platform/Excerpt.h"

namespace {
// Every failure is reported on one short, printable line, whatever the message carries.
void Report(const std::string& message) { std::fprintf(stderr, "purrflux: %s\n", OneLine(message).c_str()); }
}  // namespace

int main(int argc, char** argv) {
    try {
        const CommandLine options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        }
        // The modes are tested in order and each returns, so if several were set, the first one
        // here would win.
        if (options.simulateDays) return RunSimulation(options, argc > 0 ? argv[0] : "purrflux");
        if (options.deliverReminders) return DeliverReminders(options, argc > 0 ? argv[0] : "purrflux");
        if (options.exportSave) return ExportSaveCommand(options);
        if (options.importSave) return ImportSaveCommand(options);
        return RunPurrflux(options, argc > 0 ? argv[0] : "purrflux");
    } catch (const CommandLineError& e) {
        Report(std::string(e.what()) + " (see purrflux --help)");
        // Code 2 marks a bad command line, script or player file; other exceptions give 1.
        return 2;
    } catch (const ScriptError& e) {
        Report(e.what());
        return 2;
    } catch (const PlayerFileError& e) {
        Report(e.what());
        return 2;
    } catch (const std::exception& e) {
        // Content errors, a missing font, a failure inside the game: one line, no core dump.
        Report(e.what());
        return 1;
    } catch (...) {
        Report("stopped by an unknown error");
        return 1;
    }
}
