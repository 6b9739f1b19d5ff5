#pragma once

// SIGTERM, SIGINT and SIGHUP ask the game to stop (a logout, Ctrl-C, a closed terminal, a
// service manager): the frame loop sees it, the game saves as on quit and exits. A second
// such signal ends the program at once, should the save itself hang.
class StopSignals {
public:
    // Installs the handlers; the destructor puts the previous ones back.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 while none has.
    static int Received();
    // "SIGTERM", "SIGINT", "SIGHUP".
    static const char* Name(int signal);
};
