#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

int main(int argc, char** argv) {
    try {
        const CommandLine options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help) {
            std::fputs(HelpText().c_str(), stdout);
            return 0;
        }
        return RunPurrflux(options, argc > 0 ? argv[0] : "purrflux");
    } catch (const CommandLineError& e) {
        std::fprintf(stderr, "purrflux: %s (see purrflux --help)\n", e.what());
        return 2;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "purrflux: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        // Content errors, a missing font, a failure inside the game: one line, no core dump.
        std::fprintf(stderr, "purrflux: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "purrflux: stopped by an unknown error\n");
        return 1;
    }
}
