#pragma once
#include <array>

// Taps a new player makes before each catnip row (2 to 7) can be bought; every tap counts
// all six down at once, so these are taps since the first one. They sit beside the tap
// achievements (2,000 to 10,000 taps): the first row comes within the first minutes, the
// last one late in the game.
inline constexpr std::array<int, 6> kCatnipTapsNeeded{250, 1000, 2500, 5000, 10000, 20000};
