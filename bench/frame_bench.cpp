// One whole frame of the real game screen: the logic alone, and the logic plus drawing
// with the software renderer into memory (what headless runs and screenshots cost).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/CatCatalog.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlSession.h"
#include "scene/GameScreen.h"

namespace {
namespace fs = std::filesystem;

// The screen with fixed clock and seed, its save kept in a scratch directory.
struct Game {
    fs::path data = fs::temp_directory_path() / ("purrflux-bench-" + std::to_string(::getpid()));
    std::string content = PURRFLUX_SOURCE_CONTENT_DIR;
    GameTimeClock clock{{2025, 1, 1, 12, 0, 0}};
    SeededRandom random{1};
    DesktopDevice device{[](const std::string&) { return false; }};
    std::unique_ptr<TranslationTable> translations;
    CatCatalog cats;
    std::unique_ptr<Scene> scene;

    Game() {
        fs::create_directories(data);
        translations = std::make_unique<TranslationTable>(content + "/lang", "", "English");
        cats = LoadCatCatalog(content + "/cats.json");
        Services services;
        services.clock = &clock;
        services.random = &random;
        services.device = &device;
        services.translations = translations.get();
        services.dataDirectory = data.string();
        services.contentDirectory = content;
        scene = BuildGameScreen(services, ScreenMetrics{}, cats);
        clock.Follow([s = scene.get()] { return s->time(); });
        scene->Load();
        for (int i = 0; i < 60; ++i) scene->Frame(1.0 / 60);  // past the starts
    }
    ~Game() {
        scene.reset();
        fs::remove_all(data);
    }
};

void BM_FrameLogic(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.scene->Frame(1.0 / 60);
}
BENCHMARK(BM_FrameLogic);

void BM_FrameLogicAndSoftwareDraw(benchmark::State& state) {
    SdlSession sdl(false);
    const FontSet fonts = FindFonts();
    Game game;
    Offscreen screen(540, 960, fonts);
    screen.Draw(*game.scene);  // fill the caches once
    for (auto _ : state) {
        game.scene->Frame(1.0 / 60);
        screen.Draw(*game.scene);
    }
}
BENCHMARK(BM_FrameLogicAndSoftwareDraw)->Unit(benchmark::kMillisecond);
}  // namespace
