#include "scene/GameScreen.h"

#include <stdexcept>

#include "platform/AnimationPlayer.h"
#include "scene/AchievementsScreen.h"
#include "scene/AdsScreen.h"
#include "scene/BonusShopScreen.h"
#include "scene/CatShopScreen.h"
#include "scene/CatnipScreen.h"
#include "scene/EconomyScreen.h"
#include "scene/LanguageScreen.h"
#include "scene/MenuScreen.h"
#include "scene/OfflineBonusScreen.h"
#include "scene/PersistenceScreen.h"
#include "scene/PresentsScreen.h"
#include "scene/ReminderScreen.h"
#include "scene/ScreenFitScreen.h"
#include "scene/SettingsScreen.h"
#include "scene/ShowcaseScreen.h"
#include "scene/SoundScreen.h"
#include "scene/TutorialScreen.h"
#include "scene/WalkersScreen.h"

namespace {

// One piece per subsystem. Every piece authors its objects first, then every piece wires
// its references across pieces, so a piece may wire to any other whatever its row. While
// authoring, a piece may place its objects in a container that a piece above it published
// (a panel's content area). Persistence stays last: its save object must be the last object
// of the logic layer, so that it restores the game after every other component is created.
struct ScreenPiece {
    const char* name;
    void (*author)(ScreenBuild&);
    void (*wire)(ScreenBuild&);
};

constexpr ScreenPiece kPieces[] = {
    {"economy", &EconomyScreen::Author, &EconomyScreen::Wire},
    {"menu", &MenuScreen::Author, &MenuScreen::Wire},
    {"cat shop", &CatShopScreen::Author, &CatShopScreen::Wire},
    {"showcase", &ShowcaseScreen::Author, &ShowcaseScreen::Wire},
    {"catnip", &CatnipScreen::Author, &CatnipScreen::Wire},
    {"achievements", &AchievementsScreen::Author, &AchievementsScreen::Wire},
    {"bonus shop", &BonusShopScreen::Author, &BonusShopScreen::Wire},
    {"offline bonus", &OfflineBonusScreen::Author, &OfflineBonusScreen::Wire},
    {"presents", &PresentsScreen::Author, &PresentsScreen::Wire},
    {"sound", &SoundScreen::Author, &SoundScreen::Wire},
    // Over the presents and the rating window, which may come up while it is open; under the
    // tutorial and the videos, which it never opens over.
    {"settings", &SettingsScreen::Author, &SettingsScreen::Wire},
    // Over the windows above: a first start shows it before anything.
    {"tutorial", &TutorialScreen::Author, &TutorialScreen::Wire},
    // After the rewards: its Wire brings the video above the windows they bring forward.
    {"ads", &AdsScreen::Author, &AdsScreen::Wire},
    {"walkers", &WalkersScreen::Author, &WalkersScreen::Wire},
    {"screen fit", &ScreenFitScreen::Author, &ScreenFitScreen::Wire},
    {"languages", &LanguageScreen::Author, &LanguageScreen::Wire},
    {"reminders", &ReminderScreen::Author, &ReminderScreen::Wire},
    {"persistence", &PersistenceScreen::Author, &PersistenceScreen::Wire},
};

// The layer roots in drawing order; each fills the screen.
ScreenLayers CreateLayers(Scene& scene) {
    auto layer = [&scene](const char* name) { return &scene.Create(name, nullptr, LayoutRect::Fill()); };
    ScreenLayers layers;
    layers.backdrop = layer("BackdropLayer");
    layers.world = layer("WorldLayer");
    layers.hud = layer("HudLayer");
    layers.panels = layer("PanelsLayer");
    layers.windows = layer("WindowsLayer");
    layers.menuBar = layer("MenuBarLayer");
    layers.overlay = layer("OverlayLayer");
    layers.logic = layer("LogicLayer");
    return layers;
}

void ValidateClips(Scene& scene) {
    scene.ForEachObject([](GameObject& o) {
        for (auto& c : o.components())
            if (auto* player = dynamic_cast<AnimationPlayer*>(c.get())) player->Validate();
    });
}

}  // namespace

std::unique_ptr<Scene> BuildGameScreen(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                                       const GameScreenOptions& options) {
    auto scene = std::make_unique<Scene>(services, metrics);
    ScreenBuild build{*scene, cats, options, CreateLayers(*scene)};
    for (const ScreenPiece& piece : kPieces) piece.author(build);
    const auto& logic = build.layers.logic->children();
    if (logic.empty() || logic.back() != build.persistence.saveObject)
        throw std::logic_error("screen pieces: the save object must be the last object of the logic layer");
    for (const ScreenPiece& piece : kPieces) piece.wire(build);
    ValidateClips(*scene);
    return scene;
}
