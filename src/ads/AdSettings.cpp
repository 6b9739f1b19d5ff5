/*
 * Turns two build-time macros into functions, and compilation stops if either one is undefined.
 */
#include "ads/AdSettings.h"

#if !defined(PURRFLUX_AD_GAME_ID) || !defined(PURRFLUX_AD_TEST_MODE)
#error "PURRFLUX_AD_GAME_ID and PURRFLUX_AD_TEST_MODE come from the build (CMakeLists.txt)"
#endif

std::string AdGameId() { return PURRFLUX_AD_GAME_ID; }

bool AdTestMode() { return PURRFLUX_AD_TEST_MODE != 0; }
