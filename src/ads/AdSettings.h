#pragma once
#include <string>

// The advertising settings of the build: the game identifier under which the placements
// are served and whether the service runs in test mode. They are the CMake cache variables
// PURRFLUX_AD_GAME_ID and PURRFLUX_AD_TEST_MODE, compiled into AdSettings.cpp alone.
std::string AdGameId();
bool AdTestMode();
