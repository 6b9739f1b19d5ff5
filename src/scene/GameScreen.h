#pragma once
#include <memory>

#include "core/CatCatalog.h"
#include "platform/Scene.h"
#include "scene/ScreenBuild.h"

// Builds the whole game screen, not yet loaded: the caller calls Load() (which restores the
// saved game) and then runs frames. Class-wide game state is reset first, so building
// several screens in one process does not leak state between them. Throws ContentError for
// bad authored content and std::logic_error for a wiring fault (a clip calling an unbound
// operation).
std::unique_ptr<Scene> BuildGameScreen(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                                       const GameScreenOptions& options = {});
