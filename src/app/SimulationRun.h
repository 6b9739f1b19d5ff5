#pragma once
#include <string>

#include "app/CommandLine.h"

// `purrflux --simulate DAYS`: plays the days with the --player's kind of player, prints a
// summary and, with --report DIR, writes the tables, the chart and the first session's
// script there. Returns the exit status; throws PlayerFileError for a bad player file and
// std::exception for anything that stops the simulation (a press that would not land, bad
// content, a save that failed).
int RunSimulation(const CommandLine& options, const std::string& argv0);
