#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "app/ReminderDelivery.h"
#include "app/ScriptRunner.h"
#include "core/CatCatalog.h"
#include "localization/Languages.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/Button.h"
#include "platform/Excerpt.h"
#include "platform/FrameLoop.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/DataDirectoryLock.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/desktop/LocalAdService.h"
#include "platform/desktop/StopSignals.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/Window.h"
#include "scene/GameScreen.h"

namespace {
using Clock = std::chrono::steady_clock;

const char* kNoDisplay = "purrflux: no display found; run it under Xvfb (xvfb-run -a purrflux) or with --headless";

// The browser test's view of an object: whether a player sees it, where a press on it
// lands in window coordinates, and its label's text.
std::string Inspect(const Scene& scene, const Display& display, const std::string& name) {
    const GameObject* object = scene.Find(name);
    if (!object) object = scene.FindAny(name);
    nlohmann::json answer{{"found", object != nullptr}};
    if (!object) return answer.dump();
    answer["active"] = object->activeInHierarchy();
    answer["drawn"] = scene.IsDrawn(*object);
    const Vec2 centre = object->ScreenRect().Center();
    if (const auto* window = dynamic_cast<const Window*>(&display)) {
        const Vec2 at = window->WindowPoint(scene, centre);
        answer["x"] = at.x;
        answer["y"] = at.y;
    }
    if (const Button* button = object->GetComponent<Button>()) {
        answer["interactable"] = button->interactable;
        answer["reached"] = scene.HitTest(centre) == button;
    }
    if (const Label* label = object->GetComponentInChildren<Label>()) {
        answer["text"] = label->text;
        answer["font"] = label->font == FontFace::CJK ? "cjk" : "latin";
    }
    return answer.dump();
}

// Everything a running game holds, on the heap: in the browser the frame loop keeps it
// after RunPurrflux has returned to the page.
struct Session {
    std::unique_ptr<SdlSession> sdl;
    std::unique_ptr<DesktopDevice> device;
    std::unique_ptr<TranslationTable> translations;
    std::unique_ptr<CatCatalog> cats;
    SystemClock systemClock;
    std::unique_ptr<GameTimeClock> gameClock;
    std::unique_ptr<SeededRandom> random;
    std::unique_ptr<LocalAdService> ads;  // before the scene, which reports to it until it ends
    std::unique_ptr<FileNotificationService> reminders;
    std::unique_ptr<Display> display;
    // What every screen of this run is built with.
    Services services;
    ScreenMetrics metrics;
    GameScreenOptions screenOptions;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<MusicPlayer> music;

    // A new game or an imported one asks for the game to start again; it does so between
    // frames, from what is stored, with a new screen.
    struct Restart : GameRestart {
        bool asked = false;
        void Request() override { asked = true; }
    } restart;
    double secondsOfEarlierScreens = 0.0;  // keeps --clock moving on across screens
};

// Builds and loads the screen of the session. A --clock keeps counting from where the last
// screen left it.
void BuildScreen(Session& s) {
    s.scene = BuildGameScreen(s.services, s.metrics, *s.cats, s.screenOptions);
    if (s.gameClock)
        s.gameClock->Follow([sc = s.scene.get(), before = s.secondsOfEarlierScreens] { return before + sc->time(); });
    s.scene->Load();
}

// Once a frame of `dt` has ended: the screen built anew when the game asked to start again,
// and its first frame run, as at a start. The old screen saves nothing more (its game was
// replaced or set aside).
void RestartIfAsked(Session& s, double dt) {
    if (!s.restart.asked) return;
    s.restart.asked = false;
    s.secondsOfEarlierScreens += s.scene->time();
    // The window may have changed its size (or the phone turned) since the start.
    s.metrics = s.scene->metrics();
    if (s.music) s.music->ForgetScene();
    s.scene.reset();
    BuildScreen(s);
    s.scene->Frame(dt);
}

// Frames of a script: fixed steps, drawn to the window (if any) at about 60 per second.
class Host : public ScriptHost {
public:
    Host(Session& session, bool windowed) : session_(session), windowed_(windowed) {}

    void RunFrame(double dt) override {
        Scene& scene = *session_.scene;
        if (StopSignals::Received() || (windowed_ && !session_.display->PumpEvents(scene))) {
            closed_ = true;
            return;
        }
        scene.Frame(dt);
        RestartIfAsked(session_, dt);
        if (session_.music) session_.music->Follow(*session_.scene);
        // A window is drawn at the game's frame rate at most, also while a script runs frames faster.
        if (windowed_ && Clock::now() - lastShown_ >= FrameInterval(session_.scene->targetFrameRate())) Show();
    }
    void SaveScreenshot(const std::string& path) override {
        session_.display->Draw(*session_.scene);
        session_.display->SaveScreenshot(path);
        if (windowed_) session_.display->Present();
    }
    bool CloseRequested() const override { return closed_ || StopSignals::Received(); }
    Scene* CurrentScene() override { return session_.scene.get(); }

    void Show() {
        session_.display->Draw(*session_.scene);
        session_.display->Present();
        lastShown_ = Clock::now();
    }

private:
    Session& session_;
    bool windowed_;
    bool closed_ = false;
    Clock::time_point lastShown_{};
};

// Play with a window: real elapsed time per frame, until the window closes.
void PlayInteractively(const std::shared_ptr<Session>& session) {
    FrameLoopCalls calls;
    calls.frame = [session](double dt) {
        if (StopSignals::Received() || !session->display->PumpEvents(*session->scene)) return false;
        session->scene->Frame(dt);
        RestartIfAsked(*session, dt);
        Scene& scene = *session->scene;
        if (session->music) session->music->Follow(scene);
        session->display->Draw(scene);
        session->display->Present();
        return true;
    };
    calls.pause = [session](bool paused) { session->scene->ReportPause(paused); };
    calls.quit = [session] { session->scene->ReportQuit(); };
    calls.inspect = [session](const std::string& name) { return Inspect(*session->scene, *session->display, name); };
    calls.targetFrameRate = [session] { return session->scene->targetFrameRate(); };
    calls.languageCode = [session] {
        const std::optional<std::string> name = session->translations->CurrentLanguage();
        const LanguageInfo* language = name ? FindLanguage(*name) : nullptr;
        return language ? std::string(language->deviceCode) : std::string();
    };
    RunFrameLoop(std::move(calls));
}

// The exit status once the game has quit (and saved): 1 when that last save failed, with
// one line saying where; 128 + the signal that stopped the game; else 0.
int EndingStatus(const Scene& scene, const std::string& dataDir) {
    const SaveLoadCommon* save = nullptr;
    scene.ForEachObject([&](GameObject& o) {
        if (!save) save = o.GetComponent<SaveLoadCommon>();
    });
    if (save && !save->saveProblem().empty()) {
        std::fprintf(stderr, "purrflux: %s\n",
                     OneLine("the game could not be saved in " + dataDir + " (" + save->saveProblem() + ")").c_str());
        return 1;
    }
    if (const int signal = StopSignals::Received()) {
        std::fprintf(stderr, "purrflux: stopped by %s; the game is saved\n", StopSignals::Name(signal));
        return 128 + signal;
    }
    return 0;
}
}  // namespace

int RunPurrflux(const CommandLine& options, const std::string& argv0) {
    // From here on a polite stop (SIGTERM, SIGINT, SIGHUP) ends the game as quitting does.
    const StopSignals stopSignals;
    if (!options.headless && !SdlSession::DisplayNamed()) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }
    // A bad script is reported before anything runs, so it cannot touch the saved game.
    Script script;
    if (options.script) script = LoadScript(*options.script);

    const std::string dataDir = PrepareDataDirectory(options.dataDir);
    // One game per data directory; once it is ours, what killed runs left half-written goes.
    const DataDirectoryLock lock(dataDir);
    if (lock.held()) RemoveStaleTemporaries(dataDir);
    auto session = std::make_shared<Session>();
    Session& s = *session;
    const FontSet fonts = FindFonts();
    try {
        s.sdl = std::make_unique<SdlSession>(!options.headless);
    } catch (const NoDisplayError&) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return 1;
    }

    const std::string contentDir = FindContentDirectory(argv0);
    // The runtime knows no languages of its own: the game's ten are handed down to it here.
    const LanguageList& languages = RuntimeLanguages();
    // A headless run is automation: it says which URL it was asked to open instead of
    // starting a browser on the machine. Saying so is all it does with a URL, so that
    // counts as handled and no failure is reported on top.
    // --lang plays one run as if the device were set to that language: it is current for the
    // run (also when the save asks for the device language) and the kept choice stays as it is.
    s.device = std::make_unique<DesktopDevice>(
        languages,
        [headless = options.headless](const std::string& url) {
            if (headless) {
                std::fprintf(stderr, "purrflux: headless, not opening %s\n", url.c_str());
                return true;
            }
            return OpenUrlWithSystem(url.c_str());
        },
        options.language);
    s.translations = std::make_unique<TranslationTable>(languages, contentDir + "/lang", dataDir + "/language.txt",
                                                        s.device->Language());
    if (options.language) s.translations->SetCurrentLanguage(*options.language);
    s.reminders = std::make_unique<FileNotificationService>(ReminderSchedulePath(dataDir));
    s.cats = std::make_unique<CatCatalog>(LoadCatCatalog(contentDir + "/cats.json"));

    if (options.clock) s.gameClock = std::make_unique<GameTimeClock>(*options.clock);
    s.random = std::make_unique<SeededRandom>(options.seed ? *options.seed : std::random_device{}());
    // No ad network is reachable from here: a local stand-in plays the videos.
    s.ads =
        std::make_unique<LocalAdService>(LocalAdService::ModeNamed(options.ads).value_or(LocalAdService::Mode::Ready));

    Services& services = s.services;
    services.clock = s.gameClock ? static_cast<LocalClock*>(s.gameClock.get()) : &s.systemClock;
    services.random = s.random.get();
    services.device = s.device.get();
    services.translations = s.translations.get();
    services.ads = s.ads.get();
    services.notifications = s.reminders.get();
    services.restart = &s.restart;
    // No key-value store is handed in: the save component opens its database in the data
    // directory itself, when it uses one, and copes with a damaged one.
    services.dataDirectory = dataDir;
    services.contentDirectory = contentDir;

    std::optional<Rect> safeArea = options.safeArea;
    if (options.headless) {
        s.display = std::make_unique<Offscreen>(options.width, options.height, fonts);
    } else {
        WindowOptions wo;
        wo.width = options.width;
        wo.height = options.height;
        wo.followFocus = !options.script;
        auto window = std::make_unique<Window>(wo, fonts);
        if (!window->fallbackReason().empty())
            std::fprintf(stderr, "purrflux: warning: no OpenGL renderer (%s); drawing with %s\n",
                         window->fallbackReason().c_str(), window->driverName().c_str());
        if (!safeArea) safeArea = window->SafeArea();
        s.display = std::move(window);
        // With a window the desktop's own clipboard; headless runs keep copied text to themselves.
        s.device->UseSystemClipboard(SetSystemClipboardText, SystemClipboardText);
    }
    Display& display = *s.display;
    s.metrics.widthPixels = static_cast<float>(display.width());
    s.metrics.heightPixels = static_cast<float>(display.height());
    s.metrics.safeArea = safeArea.value_or(Rect{0, 0, s.metrics.widthPixels, s.metrics.heightPixels});

    s.screenOptions.store = options.store;
    BuildScreen(s);
    CheckScreenContent(*s.scene, *s.cats, *s.translations, contentDir);

    // The screen playing at the end: a new game or an import builds a new one.
    auto screenshotOnExit = [&] {
        if (!options.screenshotOnExit) return;
        display.Draw(*s.scene);
        display.SaveScreenshot(*options.screenshotOnExit);
    };

    // Music only with a window: a headless run is automation and stays off the sound card.
    if (!options.headless) s.music = std::make_unique<MusicPlayer>();
    Host host(s, !options.headless);
    if (options.script) {
        ScriptRunner runner(*s.scene, host, options.frameTime, std::cout);
        try {
            // The script begins at the first frame a player sees: every component has
            // started, so a tutorial finished in an earlier run is already out of the way.
            host.RunFrame(options.frameTime);
            runner.Run(script);
        } catch (const ScriptError&) {
            // The play so far is saved as a quit saves it; then the screen where the script
            // stopped is shown and the error reported (status 2, whatever became of the save).
            s.scene->ReportQuit();
            EndingStatus(*s.scene, dataDir);
            try {
                screenshotOnExit();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "purrflux: %s\n", OneLine(e.what()).c_str());
            }
            throw;
        }
    } else if (options.headless) {
        host.RunFrame(options.frameTime);
    } else {
        // In the browser this does not come back: the page runs the frames from here on.
        PlayInteractively(session);
    }
    s.scene->ReportQuit();
    screenshotOnExit();
    return EndingStatus(*s.scene, dataDir);
}
