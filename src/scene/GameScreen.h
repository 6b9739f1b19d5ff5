#pragma once
#include <memory>
#include <string_view>
#include <vector>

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

// Some pieces of the game screen, for tests that play a few pieces on the real authoring and
// wiring: `pieces` names rows of the piece table ("economy", "cat shop", "bonus shop" ...),
// and every piece they need comes along (the table says which, and why). Built in the
// table's order, checked and not yet loaded, as BuildGameScreen builds the whole screen.
// `build` holds what the pieces published; it refers to `cats`, which must outlive it.
// Throws std::invalid_argument for a name the table does not have.
struct ScreenPieces {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<ScreenBuild> build;
};
ScreenPieces BuildScreenPieces(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                               const std::vector<std::string_view>& pieces, const GameScreenOptions& options = {});

// The names of the table's pieces, in building order.
std::vector<std::string_view> ScreenPieceNames();
