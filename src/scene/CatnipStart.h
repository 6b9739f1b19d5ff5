#pragma once
#include <array>
#include <string>

// Taps a new player makes before each catnip row (2 to 7) can be bought, authored in
// content/catnip.json as {"tapsNeeded": {"row2": 250, ..., "row7": 68500}}. Every tap counts
// all six down at once, so these are taps since the first one. Why they are what they are
// is told with the rest of the tuning, in core/CatCatalog.cpp.
using CatnipTapsNeeded = std::array<int, 6>;

// Reads and checks the file. Throws ContentError naming the file and the field (for example
// "catnip.json: tapsNeeded.row3: expected a whole number of taps from 1 to 2147483647").
CatnipTapsNeeded LoadCatnipTapsNeeded(const std::string& path);
