#pragma once
#include "app/CommandLine.h"

// purrflux --export-save FILE: the saved game of the data directory (in the store --store
// names) written to FILE. 0 when written, 1 with the reason when there is no good saved game
// or FILE cannot be written.
int ExportSaveCommand(const CommandLine& options);

// purrflux --import-save FILE: FILE checked as a saved game is at load and, when good,
// installed as the data directory's saved game, the replaced one kept as the backup. 0 when
// installed, 1 with the reason when refused (a bad record, or a game running on the data
// directory); the saved game is then left as it was.
int ImportSaveCommand(const CommandLine& options);
