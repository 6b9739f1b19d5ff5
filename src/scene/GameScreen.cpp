#include "scene/GameScreen.h"

#include <array>
#include <bitset>
#include <iterator>
#include <stdexcept>
#include <string>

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
//
// `needs` names every other piece whose references this one's Author or Wire reads or fills
// in. The whole screen has them all; a screen of some pieces (BuildScreenPieces) brings
// along what the asked-for ones need, so that no Wire meets a piece that is not there.
struct ScreenPiece {
    const char* name;
    void (*author)(ScreenBuild&);
    void (*wire)(ScreenBuild&);
    std::array<const char*, 6> needs;
};

constexpr ScreenPiece kPieces[] = {
    {"economy", &EconomyScreen::Author, &EconomyScreen::Wire, {"persistence"}},
    {"menu", &MenuScreen::Author, &MenuScreen::Wire, {}},
    {"cat shop", &CatShopScreen::Author, &CatShopScreen::Wire, {"menu", "economy"}},
    {"showcase", &ShowcaseScreen::Author, &ShowcaseScreen::Wire, {"cat shop", "menu"}},
    {"catnip", &CatnipScreen::Author, &CatnipScreen::Wire, {"menu", "economy", "persistence"}},
    {"achievements",
     &AchievementsScreen::Author,
     &AchievementsScreen::Wire,
     {"menu", "economy", "showcase", "persistence"}},
    {"bonus shop", &BonusShopScreen::Author, &BonusShopScreen::Wire, {"menu", "economy", "cat shop", "persistence"}},
    {"offline bonus", &OfflineBonusScreen::Author, &OfflineBonusScreen::Wire, {"economy", "bonus shop", "persistence"}},
    {"presents", &PresentsScreen::Author, &PresentsScreen::Wire, {"economy", "bonus shop", "ads", "persistence"}},
    {"sound",
     &SoundScreen::Author,
     &SoundScreen::Wire,
     {"economy", "cat shop", "catnip", "achievements", "bonus shop"}},
    // Over the presents and the rating window, which may come up while it is open; under the
    // tutorial and the videos, which it never opens over.
    {"settings",
     &SettingsScreen::Author,
     &SettingsScreen::Wire,
     {"economy", "menu", "sound", "languages", "bonus shop", "persistence"}},
    // Over the windows above: a first start shows it before anything.
    {"tutorial", &TutorialScreen::Author, &TutorialScreen::Wire, {"persistence"}},
    // After the rewards: its Wire brings the video above the windows they bring forward.
    {"ads", &AdsScreen::Author, &AdsScreen::Wire, {"menu", "economy", "bonus shop", "offline bonus"}},
    {"walkers", &WalkersScreen::Author, &WalkersScreen::Wire, {"economy", "cat shop"}},
    {"screen fit", &ScreenFitScreen::Author, &ScreenFitScreen::Wire, {}},
    {"languages", &LanguageScreen::Author, &LanguageScreen::Wire, {"bonus shop"}},
    {"reminders", &ReminderScreen::Author, &ReminderScreen::Wire, {}},
    {"persistence", &PersistenceScreen::Author, &PersistenceScreen::Wire, {}},
};

constexpr std::size_t kPieceCount = std::size(kPieces);
using PieceSet = std::bitset<kPieceCount>;

std::size_t PieceIndex(std::string_view name) {
    for (std::size_t i = 0; i < kPieceCount; ++i)
        if (name == kPieces[i].name) return i;
    throw std::invalid_argument("screen pieces: there is no piece named '" + std::string(name) + "'");
}

// The chosen pieces and, over and over, every piece a chosen one needs.
PieceSet WithWhatTheyNeed(PieceSet chosen) {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < kPieceCount; ++i) {
            if (!chosen[i]) continue;
            for (const char* need : kPieces[i].needs) {
                if (!need || chosen[PieceIndex(need)]) continue;
                chosen.set(PieceIndex(need));
                grew = true;
            }
        }
    }
    return chosen;
}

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

// Authors, checks and wires the chosen pieces (with what they need) in the table's order.
ScreenPieces BuildPieces(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                         PieceSet chosen, const GameScreenOptions& options) {
    chosen = WithWhatTheyNeed(chosen);
    ScreenPieces out;
    out.scene = std::make_unique<Scene>(services, metrics);
    out.build = std::make_unique<ScreenBuild>(*out.scene, cats, options, CreateLayers(*out.scene));
    ScreenBuild& build = *out.build;
    for (std::size_t i = 0; i < kPieceCount; ++i)
        if (chosen[i]) kPieces[i].author(build);
    const auto& logic = build.layers.logic->children();
    if (chosen[PieceIndex("persistence")] && (logic.empty() || logic.back() != build.persistence.saveObject))
        throw std::logic_error("screen pieces: the save object must be the last object of the logic layer");
    for (std::size_t i = 0; i < kPieceCount; ++i)
        if (chosen[i]) kPieces[i].wire(build);
    ValidateClips(*out.scene);
    return out;
}

}  // namespace

std::unique_ptr<Scene> BuildGameScreen(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                                       const GameScreenOptions& options) {
    return BuildPieces(services, metrics, cats, PieceSet().set(), options).scene;
}

ScreenPieces BuildScreenPieces(const Services& services, const ScreenMetrics& metrics, const CatCatalog& cats,
                               const std::vector<std::string_view>& pieces, const GameScreenOptions& options) {
    PieceSet chosen;
    for (std::string_view name : pieces) chosen.set(PieceIndex(name));
    return BuildPieces(services, metrics, cats, chosen, options);
}

std::vector<std::string_view> ScreenPieceNames() {
    std::vector<std::string_view> names;
    for (const ScreenPiece& piece : kPieces) names.push_back(piece.name);
    return names;
}
