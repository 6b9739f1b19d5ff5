#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/FramePacing.h"
#include "app/ReminderDelivery.h"
#include "app/ScriptRunner.h"
#include "core/CatCatalog.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"
#include "scene/GameScreen.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kMaxFrameSeconds = 0.1;

const char* kNoDisplay =
    "purrflux: no display found; run it under Xvfb (xvfb-run -a purrflux) or with --headless";

// Frames of a script: fixed steps, drawn to the window (if any) at about 60 per second.
class Host : public ScriptHost {
public:
    Host(Scene& scene, Display& display, bool windowed, MusicPlayer* music)
        : scene_(scene), display_(display), windowed_(windowed), music_(music) {}

    void RunFrame(double dt) override {
        if (windowed_ && !display_.PumpEvents(scene_)) {
            closed_ = true;
            return;
        }
        scene_.Frame(dt);
        if (music_) music_->Follow(scene_);
        // A window is drawn at the game's frame rate at most, also while a script runs frames faster.
        if (windowed_ && Clock::now() - lastShown_ >= FrameInterval(scene_.targetFrameRate())) Show();
    }
    void SaveScreenshot(const std::string& path) override {
        display_.Draw(scene_);
        display_.SaveScreenshot(path);
        if (windowed_) display_.Present();
    }
    bool CloseRequested() const override { return closed_; }

    void Show() {
        display_.Draw(scene_);
        display_.Present();
        lastShown_ = Clock::now();
    }

private:
    Scene& scene_;
    Display& display_;
    bool windowed_;
    MusicPlayer* music_;
    bool closed_ = false;
    Clock::time_point lastShown_{};
};

// Play with a window: real elapsed time per frame, until the window closes.
void PlayInteractively(Scene& scene, Display& display, MusicPlayer* music) {
    auto last = Clock::now();
    while (display.PumpEvents(scene)) {
        const auto start = Clock::now();
        const double dt = std::min(std::chrono::duration<double>(start - last).count(), kMaxFrameSeconds);
        last = start;
        scene.Frame(dt);
        if (music) music->Follow(scene);
        display.Draw(scene);
        display.Present();
        // Vsync may not hold the loop back (Xvfb has none): sleep out the rest of the frame.
        const auto interval = FrameInterval(scene.targetFrameRate());
        const auto spent = Clock::now() - start;
        if (spent < interval) std::this_thread::sleep_for(interval - spent);
    }
}
}  // namespace

int RunPurrflux(const CommandLine& options, const std::string& argv0) {
    if (!options.headless && !SdlSession::DisplayNamed()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    // A bad script is reported before anything runs, so it cannot touch the saved game.
    Script script;
    if (options.script) script = LoadScript(*options.script);

    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    const FontSet fonts = FindFonts();
    std::unique_ptr<SdlSession> sdl;
    try {
        sdl = std::make_unique<SdlSession>(!options.headless);
    } catch (const NoDisplayError&) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }

    const std::string contentDir = FindContentDirectory(argv0);
    // A headless run is automation: it says which URL it was asked to open instead of
    // starting a browser on the machine, and reports that nothing was opened.
    // --lang plays one run as if the device were set to that language: it is current for the
    // run (also when the save asks for the device language) and the kept choice stays as it is.
    DesktopDevice device(
        [headless = options.headless](const std::string& url) {
            if (headless) {
                std::fprintf(stderr, "purrflux: headless, not opening %s\n", url.c_str());
                return false;
            }
            return OpenUrlWithSystem(url.c_str());
        },
        options.language);
    TranslationTable translations(contentDir + "/lang", dataDir + "/language.txt", device.Language());
    if (options.language) translations.SetCurrentLanguage(*options.language);
    FileNotificationService reminders(ReminderSchedulePath(dataDir));
    const CatCatalog cats = LoadCatCatalog(contentDir + "/cats.json");

    SystemClock systemClock;
    std::unique_ptr<GameTimeClock> gameClock;
    if (options.clock) gameClock = std::make_unique<GameTimeClock>(*options.clock);
    SeededRandom random(options.seed ? *options.seed : std::random_device{}());

    Services services;
    services.clock = gameClock ? static_cast<LocalClock*>(gameClock.get()) : &systemClock;
    services.random = &random;
    services.device = &device;
    services.translations = &translations;
    services.notifications = &reminders;
    // No key-value store is handed in: the save component opens its database in the data
    // directory itself, when it uses one, and copes with a damaged one.
    services.dataDirectory = dataDir;
    services.contentDirectory = contentDir;

    std::unique_ptr<Display> display;
    ScreenMetrics metrics;
    if (options.headless) {
        display = std::make_unique<Offscreen>(options.width, options.height, fonts);
    } else {
        WindowOptions wo;
        wo.width = options.width;
        wo.height = options.height;
        wo.followFocus = !options.script;
        auto window = std::make_unique<Window>(wo, fonts);
        if (!window->fallbackReason().empty())
            std::fprintf(stderr, "purrflux: warning: no OpenGL renderer (%s); drawing with %s\n",
                         window->fallbackReason().c_str(), window->driverName().c_str());
        display = std::move(window);
    }
    metrics.widthPixels = static_cast<float>(display->width());
    metrics.heightPixels = static_cast<float>(display->height());
    metrics.safeArea = Rect{0, 0, metrics.widthPixels, metrics.heightPixels};

    GameScreenOptions screenOptions;
    screenOptions.store = options.store;
    std::unique_ptr<Scene> scene = BuildGameScreen(services, metrics, cats, screenOptions);
    if (gameClock) gameClock->Follow([s = scene.get()] { return s->time(); });
    scene->Load();

    auto screenshotOnExit = [&] {
        if (!options.screenshotOnExit) return;
        display->Draw(*scene);
        display->SaveScreenshot(*options.screenshotOnExit);
    };

    // Music only with a window: a headless run is automation and stays off the sound card.
    std::unique_ptr<MusicPlayer> music;
    if (!options.headless) music = std::make_unique<MusicPlayer>();
    Host host(*scene, *display, !options.headless, music.get());
    if (options.script) {
        ScriptRunner runner(*scene, host, options.frameTime, std::cout);
        try {
            runner.Run(script);
        } catch (const ScriptError&) {
            // Show where the script stopped, then report it.
            try {
                screenshotOnExit();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "purrflux: %s\n", e.what());
            }
            throw;
        }
    } else if (options.headless) {
        host.RunFrame(options.frameTime);
    } else {
        PlayInteractively(*scene, *display, music.get());
    }
    scene->ReportQuit();
    screenshotOnExit();
    return 0;
}
