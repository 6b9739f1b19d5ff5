#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/SaveStoreKind.h"
#include "platform/Math.h"
#include "platform/Services.h"
#include "platform/desktop/LocalAdService.h"

// What the purrflux program was asked to do.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool deliverReminders = false;          // show the reminders that are due, then exit
    std::optional<std::string> exportSave;  // write the saved game to this file, then exit
    std::optional<std::string> importSave;  // make this file the saved game, then exit
    std::optional<std::string> script;
    std::optional<std::string> dataDir;
    std::optional<LocalDateTime> clock;
    std::optional<std::uint32_t> seed;
    double frameTime = 1.0 / 60.0;
    bool frameTimeGiven = false;
    std::optional<std::string> language;
    SaveStoreKind store = SaveStoreKind::File;
    std::string ads = LocalAdService::NameOf(LocalAdService::Mode::Ready);  // a name of LocalAdService::kModes
    std::optional<std::string> screenshotOnExit;
    int width = 540;  // window, or image in headless mode
    int height = 960;
    // The device's safe area in screen pixels (x, y of its lower-left corner from the
    // screen's lower-left, width, height); headless only: a window is safe all over.
    std::optional<Rect> safeArea;
    // --simulate: a simulated player plays this many days (see app/Simulator.h).
    std::optional<int> simulateDays;
    std::optional<std::string> player;     // --player NAME|FILE, with --simulate
    std::optional<std::string> reportDir;  // --report DIR, with --simulate
};

// A command line that cannot be followed; the message says what is wrong with which option.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program name. Options take their value as the next argument or
// after "=" ("--seed 7", "--seed=7"). Throws CommandLineError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The store used when --store is not given (the build's PURRFLUX_DEFAULT_STORE).
SaveStoreKind DefaultStore();

// The text of --help.
std::string HelpText();
