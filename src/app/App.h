#pragma once
#include <string>

#include "app/CommandLine.h"

// Runs the game as the command line asks: a window (interactive or scripted) or headless.
// Returns the exit status. Throws ScriptError for a bad script (status 2) and
// std::exception for anything that stops the game (status 1); main() reports them.
int RunPurrflux(const CommandLine& options, const std::string& argv0);
