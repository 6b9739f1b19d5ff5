// Frames of the real game screen. The logic alone, as a headless day of play costs it; and
// whole frames (logic, drawing, showing) against a bare SDL2 program that draws the same
// quads with the same textures. The bare program's drawing is the game's own, recorded:
// this program is linked with the SDL drawing calls wrapped (see CMakeLists.txt), so each
// game frame notes every call it makes and the bare frame replays them straight to SDL.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/CatCatalog.h"
#include "localization/Languages.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"
#include "scene/GameScreen.h"

// ---- allocations ---------------------------------------------------------------------------

// Every allocation of this program is counted, so the logic frame can show it makes none.
namespace {
std::size_t g_allocations = 0;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // new and delete below are a pair
#endif
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// ---- the recorder ------------------------------------------------------------------------

namespace {
struct DrawCall {
    enum Kind { Clear, DrawColor, DrawBlend, Clip, ColorMod, AlphaMod, Copy, CopyEx } kind;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool hasRect = false, hasSrc = false, hasDst = false;
    SDL_Rect rect{}, src{};
    SDL_FRect dst{};
    Uint8 v[4]{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    double angle = 0.0;
};

bool g_recording = false;
std::vector<DrawCall> g_calls;

void Note(const DrawCall& c) {
    if (g_recording) g_calls.push_back(c);
}
}  // namespace

extern "C" {
int __real_SDL_RenderClear(SDL_Renderer*);
int __real_SDL_SetRenderDrawColor(SDL_Renderer*, Uint8, Uint8, Uint8, Uint8);
int __real_SDL_SetRenderDrawBlendMode(SDL_Renderer*, SDL_BlendMode);
int __real_SDL_RenderSetClipRect(SDL_Renderer*, const SDL_Rect*);
int __real_SDL_SetTextureColorMod(SDL_Texture*, Uint8, Uint8, Uint8);
int __real_SDL_SetTextureAlphaMod(SDL_Texture*, Uint8);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double, const SDL_FPoint*,
                             SDL_RendererFlip);

int __wrap_SDL_RenderClear(SDL_Renderer* r) {
    Note({DrawCall::Clear, r});
    return __real_SDL_RenderClear(r);
}
int __wrap_SDL_SetRenderDrawColor(SDL_Renderer* r, Uint8 a, Uint8 b, Uint8 c, Uint8 d) {
    DrawCall k{DrawCall::DrawColor, r};
    k.v[0] = a, k.v[1] = b, k.v[2] = c, k.v[3] = d;
    Note(k);
    return __real_SDL_SetRenderDrawColor(r, a, b, c, d);
}
int __wrap_SDL_SetRenderDrawBlendMode(SDL_Renderer* r, SDL_BlendMode m) {
    DrawCall k{DrawCall::DrawBlend, r};
    k.blend = m;
    Note(k);
    return __real_SDL_SetRenderDrawBlendMode(r, m);
}
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const SDL_Rect* rect) {
    DrawCall k{DrawCall::Clip, r};
    if (rect) k.hasRect = true, k.rect = *rect;
    Note(k);
    return __real_SDL_RenderSetClipRect(r, rect);
}
int __wrap_SDL_SetTextureColorMod(SDL_Texture* t, Uint8 a, Uint8 b, Uint8 c) {
    DrawCall k{DrawCall::ColorMod, nullptr, t};
    k.v[0] = a, k.v[1] = b, k.v[2] = c;
    Note(k);
    return __real_SDL_SetTextureColorMod(t, a, b, c);
}
int __wrap_SDL_SetTextureAlphaMod(SDL_Texture* t, Uint8 a) {
    DrawCall k{DrawCall::AlphaMod, nullptr, t};
    k.v[0] = a;
    Note(k);
    return __real_SDL_SetTextureAlphaMod(t, a);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d) {
    DrawCall k{DrawCall::Copy, r, t};
    if (s) k.hasSrc = true, k.src = *s;
    if (d) k.hasDst = true, k.dst = *d;
    Note(k);
    return __real_SDL_RenderCopyF(r, t, s, d);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* s, const SDL_FRect* d, double angle,
                             const SDL_FPoint* centre, SDL_RendererFlip flip) {
    DrawCall k{DrawCall::CopyEx, r, t};
    if (s) k.hasSrc = true, k.src = *s;
    if (d) k.hasDst = true, k.dst = *d;
    k.angle = angle;
    k.flip = flip;
    Note(k);
    return __real_SDL_RenderCopyExF(r, t, s, d, angle, centre, flip);
}
}

namespace {

// The bare program's frame: the recorded calls, straight to SDL.
void Replay(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls) {
        switch (c.kind) {
            case DrawCall::Clear: __real_SDL_RenderClear(c.renderer); break;
            case DrawCall::DrawColor: __real_SDL_SetRenderDrawColor(c.renderer, c.v[0], c.v[1], c.v[2], c.v[3]); break;
            case DrawCall::DrawBlend: __real_SDL_SetRenderDrawBlendMode(c.renderer, c.blend); break;
            case DrawCall::Clip: __real_SDL_RenderSetClipRect(c.renderer, c.hasRect ? &c.rect : nullptr); break;
            case DrawCall::ColorMod: __real_SDL_SetTextureColorMod(c.texture, c.v[0], c.v[1], c.v[2]); break;
            case DrawCall::AlphaMod: __real_SDL_SetTextureAlphaMod(c.texture, c.v[0]); break;
            case DrawCall::Copy:
                __real_SDL_RenderCopyF(c.renderer, c.texture, c.hasSrc ? &c.src : nullptr, c.hasDst ? &c.dst : nullptr);
                break;
            case DrawCall::CopyEx:
                __real_SDL_RenderCopyExF(c.renderer, c.texture, c.hasSrc ? &c.src : nullptr,
                                         c.hasDst ? &c.dst : nullptr, c.angle, nullptr, c.flip);
                break;
        }
    }
}

SDL_Renderer* RendererOf(const std::vector<DrawCall>& calls) {
    for (const DrawCall& c : calls)
        if (c.renderer) return c.renderer;
    return nullptr;
}

// ---- the game ----------------------------------------------------------------------------

namespace fs = std::filesystem;

// A game some way in: three cats earn, so the balance changes at every income step. Fixed
// clock and seed, its save kept in a scratch directory.
struct Game {
    fs::path data = fs::temp_directory_path() / ("purrflux-bench-" + std::to_string(::getpid()));
    std::string content = PURRFLUX_SOURCE_CONTENT_DIR;
    GameTimeClock clock{{2026, 3, 1, 10, 0, 0}};
    SeededRandom random{1};
    DesktopDevice device{RuntimeLanguages(), [](const std::string&) { return false; }};
    std::unique_ptr<TranslationTable> translations;
    CatCatalog cats;
    std::unique_ptr<Scene> scene;

    Game() {
        fs::create_directories(data);
        std::ofstream(data / "Save.json")
            << R"({"allTutIsCompl":1,"glbScore":5000.25,"allClicks":42,"dpsPerClickMain":1.0,)"
               R"("levelCat":[10,5,2,0,0,0,0,0,0,0,0,0,0,0,0,0],"date":[2026,3,1,10,0]})";
        translations = std::make_unique<TranslationTable>(RuntimeLanguages(), content + "/lang", "", "English");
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

double ProcessCpuSeconds();

// Frame logic alone; `day_s` is what 24 hours of frames at 1/60 s cost at this rate
// (`day_cpu_s` in processor time, which a busy machine disturbs less), and `allocs` the
// allocations a frame makes.
void BM_FrameLogic(benchmark::State& state) {
    Game game;
    const std::size_t allocationsBefore = g_allocations;
    const double cpuStart = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) game.scene->Frame(1.0 / 60);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const double frames = static_cast<double>(state.iterations());
    state.counters["day_s"] = seconds / frames * 24 * 3600 * 60;
    state.counters["day_cpu_s"] = cpu / frames * 24 * 3600 * 60;
    state.counters["allocs"] = static_cast<double>(g_allocations - allocationsBefore) / frames;
}
BENCHMARK(BM_FrameLogic);

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Whole frames in turn with the bare program's: `ratio` is game / bare in elapsed time,
// `cpu_ratio` in processor time (a window waits for the screen's refresh in both).
void WholeFrames(benchmark::State& state, Display& display, bool window) {
    Game game;
    display.Draw(*game.scene);  // fill the caches once
    if (window) display.Present();
    g_calls.reserve(4096);
    double gameSeconds = 0.0, bareSeconds = 0.0, gameCpu = 0.0, bareCpu = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        g_calls.clear();
        const double c0 = ProcessCpuSeconds();
        const auto t0 = Clock::now();
        g_recording = true;
        if (window) display.PumpEvents(*game.scene);
        game.scene->Frame(1.0 / 60);
        display.Draw(*game.scene);
        display.Present();
        g_recording = false;
        SDL_Renderer* renderer = RendererOf(g_calls);
        SDL_RenderFlush(renderer);
        const auto t1 = Clock::now();
        const double c1 = ProcessCpuSeconds();
        if (window)
            for (SDL_Event e; SDL_PollEvent(&e);) {}
        Replay(g_calls);
        if (window) SDL_RenderPresent(renderer);
        SDL_RenderFlush(renderer);
        const auto t2 = Clock::now();
        const double c2 = ProcessCpuSeconds();
        gameCpu += c1 - c0;
        bareCpu += c2 - c1;
        gameSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = gameSeconds * 1e6 / n;
    state.counters["bare_us"] = bareSeconds * 1e6 / n;
    state.counters["ratio"] = gameSeconds / bareSeconds;
    state.counters["cpu_ratio"] = gameCpu / bareCpu;
    state.counters["calls"] = static_cast<double>(g_calls.size());
}

void BM_WholeFrameHeadlessVsBareSdl(benchmark::State& state) {
    SdlSession sdl(false);
    const FontSet fonts = FindFonts();
    Offscreen screen(540, 960, fonts);
    WholeFrames(state, screen, false);
}
BENCHMARK(BM_WholeFrameHeadlessVsBareSdl)->Unit(benchmark::kMillisecond);

void BM_WholeFrameWindowVsBareSdl(benchmark::State& state) {
    if (!SdlSession::DisplayNamed()) {
        state.SkipWithError("no display: run it under xvfb-run -a");
        for (auto _ : state) {}
        return;
    }
    SdlSession sdl(true);
    const FontSet fonts = FindFonts();
    WindowOptions options;
    options.followFocus = false;
    Window window(options, fonts);
    WholeFrames(state, window, true);
}
BENCHMARK(BM_WholeFrameWindowVsBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace
