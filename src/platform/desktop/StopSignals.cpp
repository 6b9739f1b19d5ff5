/*
 * Notes a stop signal in a flag that the program polls through Received, so the handler itself
 * does no other work. The constructor clears the flag and installs the handler, and the destructor
 * reinstates the saved actions. Both are shared by the whole process, so instances must not
 * overlap.
 */
#include "platform/desktop/StopSignals.h"

#include <signal.h>

namespace {
volatile sig_atomic_t g_received = 0;
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Holds the earlier actions in the order of kSignals.
struct sigaction g_previous[3];

void Note(int signal) { g_received = signal; }
}  // namespace

StopSignals::StopSignals() {
    g_received = 0;
    for (int i = 0; i < 3; ++i) {
        struct sigaction action {};
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        // Back to the default after the first: a second signal ends the program.
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigaction(kSignals[i], &action, &g_previous[i]);
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
}

int StopSignals::Received() { return g_received; }

const char* StopSignals::Name(int signal) {
    switch (signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}
