/*
 * Plays a number of days, session by session, and collects milestones, session summaries and a
 * script of the first session. Each session is a fresh start of the game: a new screen loads what
 * the last one saved, SimulatedPlayer presses its way through it, and every frame passes through
 * SessionHost, which advances the scene and lets MilestoneWatch look at the result. SessionHost
 * ends the session by throwing SessionOver, which the player catches. What spans the sessions is
 * the data directory, the milestone flags, the player's memory and the running total of play
 * seconds.
 */
#include "app/Simulator.h"

#include <array>
#include <memory>

#include "achievements/RealAchievHolder.h"
#include "achievements/RealAhievBtuuons.h"
#include "app/ContentCheck.h"
#include "app/ReminderDelivery.h"
#include "app/SimulatedPlayer.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/FileNotificationService.h"
#include "platform/desktop/LocalAdService.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SdlSession.h"
#include "scene/GameScreen.h"

namespace {

constexpr double kFrameSeconds = 0.1;  // the income step: slower frames would pay less
constexpr double kSecondsADay = 86400.0;
constexpr double kCeiling = 1e19;

// Asks nothing of the desktop: the store page is never opened, and the device language is
// the one asked for (else none, so the game speaks English).
class SimulatedDevice : public DeviceInfo {
public:
    explicit SimulatedDevice(std::optional<std::string> language) : language_(std::move(language)) {}
    std::string Language() const override { return language_.value_or("Unknown"); }
    bool OpenUrl(const std::string&) override { return true; }

private:
    std::optional<std::string> language_;
};

// The components whose state makes the milestones, found anew on each session's screen.
struct WatchedState {
    Clicker* clicker = nullptr;
    std::array<Cat1*, 16> cats{};
    AhievButtons* catnip = nullptr;
    RealAchievHolder* achievements = nullptr;

    explicit WatchedState(Scene& scene) {
        // T is deduced from the pointer passed in, so one lambda serves all four component types.
        // It throws rather than leave a null, so the other code here uses these pointers untested.
        // They point into the scene and must not be used after it is gone.
        auto find = [&scene]<class T>(const std::string& name, T*& out) {
            GameObject* o = scene.FindAny(name);
            out = o ? o->GetComponent<T>() : nullptr;
            if (!out) throw SimulationError("the screen has no " + name);
        };
        find("Clicker", clicker);
        find("CatnipList", catnip);
        find("AchievementFlags", achievements);
        for (int i = 0; i < 16; ++i) find("Cat" + std::to_string(i + 1), cats[static_cast<size_t>(i)]);
    }
    // Element r stands for catnip row r + 2, so the order matters: element 0 is reported as
    // "catnip 2".
    std::array<int, AhievButtons::kRows> CatnipBought() const {
        return {catnip->secondBonusBought, catnip->thirdBonusBought, catnip->fourBonusBought,
                catnip->fiveBonusBought,   catnip->sixBonusBought,   catnip->sevenBonusBought};
    }
};

// Notes each milestone the first time its state is seen.
class MilestoneWatch {
public:
    // What the game already had before the simulation began is no milestone.
    void TakeStartingState(const WatchedState& s) { Look(s, nullptr); }

    // With a null when, states are marked as seen but nothing is recorded: a save that starts with
    // the third cat at level 5 sets cat_[2], and "cat 3" never becomes a milestone. The flags are
    // only ever set, so each event is recorded at most once, even if its state is lost and reached
    // again.
    void Look(const WatchedState& s, const Milestone* when) {
        for (size_t i = 0; i < 16; ++i)
            if (!cat_[i] && s.cats[i]->levelCat >= 1) cat_[i] = Note("cat " + std::to_string(i + 1), when);
        const auto catnip = s.CatnipBought();
        for (size_t r = 0; r < catnip.size(); ++r)
            if (!catnip_[r] && catnip[r] == 1) catnip_[r] = Note("catnip " + std::to_string(r + 2), when);
        for (size_t n = 0; n < static_cast<size_t>(RealAhievBtuuons::kClaimsForAll); ++n)
            if (!claimed_[n] && s.achievements->getAchiev[n] == 1)
                claimed_[n] = Note("achievement " + std::to_string(n + 1), when);
        if (!cap_ && Clicker::glbScore >= kCeiling) cap_ = Note("cap", when);
    }

    std::vector<Milestone> milestones;

private:
    // Returns true so that the caller can record the event and set its flag in one expression.
    bool Note(const std::string& event, const Milestone* when) {
        if (when) {
            Milestone m = *when;
            m.event = event;
            milestones.push_back(m);
        }
        return true;
    }
    std::array<bool, 16> cat_{};
    std::array<bool, AhievButtons::kRows> catnip_{};
    std::array<bool, RealAhievBtuuons::kClaimsForAll> claimed_{};
    bool cap_ = false;
};

// One session's frames: each is 0.1 s of game time and of play, after which the milestones
// are looked for; the session ends when its time is up. The first session's presses and
// frames are also written down as a script.
class SessionHost : public PlayHost {
public:
    SessionHost(Scene& scene, const WatchedState& state, MilestoneWatch& watch, Milestone position, double seconds,
                std::string* script)
        : scene_(scene), state_(state), watch_(watch), position_(position), seconds_(seconds), script_(script) {}

    void Frame() override {
        // The test comes before the scene moves, so the call that ends the session runs no frame.
        // The tolerance absorbs rounding: a hundred steps of 0.1 add up to slightly less than 10,
        // and without it a 10 s session would get a 101st frame.
        if (elapsed_ >= seconds_ - 1e-9) throw SessionOver{};
        scene_.Frame(kFrameSeconds);
        elapsed_ += kFrameSeconds;
        // The queued press has now had its frame, so the player may press again; its Press runs a
        // frame first whenever this flag is still set.
        pressPending_ = false;
        // A press followed by five frames and another press is written as a click, "frames 4" and
        // a click, because the first of the five belongs to the first click. Counting it would
        // make the script drift a frame later with each press.
        if (pressFramePending_)
            pressFramePending_ = false;  // the frame a script's click runs itself
        else
            ++framesSincePress_;
        Milestone now = position_;
        now.day += elapsed_ / kSecondsADay;
        now.playSeconds += elapsed_;
        watch_.Look(state_, &now);
    }
    void Pressed(const std::string& name) override {
        pressPending_ = true;
        if (!script_) return;
        // The frames that led up to this press must stand in the script before its click line.
        WriteFrames();
        *script_ += "click " + name + "\n";
        pressFramePending_ = true;
    }
    double SessionSeconds() const override { return elapsed_; }
    bool PressPending() const override { return pressPending_; }

    // The end of the script: the frames since the last press, then quit.
    void EndScript() {
        if (!script_) return;
        WriteFrames();
        *script_ += "quit\n";
    }

private:
    void WriteFrames() {
        if (framesSincePress_ > 0) *script_ += "frames " + std::to_string(framesSincePress_) + "\n";
        framesSincePress_ = 0;
    }

    Scene& scene_;
    const WatchedState& state_;
    MilestoneWatch& watch_;
    Milestone position_;  // the day and play seconds at the session's start
    double seconds_;
    std::string* script_;
    double elapsed_ = 0.0;
    bool pressPending_ = false;
    bool pressFramePending_ = false;
    long framesSincePress_ = 0;
};

// Expects at to be the session's end, with its day and play seconds already moved on, and reads
// the live components, so the scene must still exist.
SessionSummary Summarise(const WatchedState& s, const Milestone& at, LocalDateTime clock) {
    SessionSummary summary;
    summary.day = at.day;
    summary.session = at.session;
    summary.clock = clock;
    summary.playSeconds = at.playSeconds;
    summary.balance = Clicker::glbScore;
    summary.income = s.clicker->finalRealAllCatsDps;
    for (const Cat1* cat : s.cats) {
        summary.cats += cat->levelCat >= 1 ? 1 : 0;
        summary.levels += cat->levelCat;
    }
    summary.achievements = s.clicker->getAllAchiev;
    for (int bought : s.CatnipBought()) summary.catnip += bought == 1 ? 1 : 0;
    return summary;
}

// Gives the first such component found, or null if no object has one. The callback cannot stop the
// walk, so the test on save keeps later objects from replacing the first hit.
const SaveLoadCommon* SaveComponent(const Scene& scene) {
    const SaveLoadCommon* save = nullptr;
    scene.ForEachObject([&](GameObject& o) {
        if (!save) save = o.GetComponent<SaveLoadCommon>();
    });
    return save;
}

}  // namespace

PacingRecord Simulate(const SimulationSettings& settings) {
    const PlayerProfile& player = settings.player;
    const std::string& dataDir = settings.dataDirectory;
    const CatCatalog cats = LoadCatCatalog(settings.contentDirectory + "/cats.json");
    SimulatedDevice device(settings.language);
    TranslationTable translations(RuntimeLanguages(), settings.contentDirectory + "/lang", dataDir + "/language.txt",
                                  device.Language());
    // A language asked for is set explicitly, on top of whatever the table settled on when it was
    // built.
    if (settings.language) translations.SetCurrentLanguage(*settings.language);
    FileNotificationService reminders(ReminderSchedulePath(dataDir));
    // A name that matches no mode falls back to Ready.
    const auto adMode = LocalAdService::ModeNamed(settings.ads).value_or(LocalAdService::Mode::Ready);

    // Drawing only for a picture asked for.
    std::unique_ptr<SdlSession> sdl;
    // Declared after sdl so that it is destroyed first, while the SDL session still exists.
    std::unique_ptr<Offscreen> display;
    if (settings.screenshot) {
        sdl = std::make_unique<SdlSession>(false);
        display = std::make_unique<Offscreen>(settings.screenWidth, settings.screenHeight, FindFonts());
    }
    // Filled in with or without a display, because each session's screen is built to this size.
    // The safe area is the whole screen.
    ScreenMetrics metrics;
    metrics.widthPixels = static_cast<float>(settings.screenWidth);
    metrics.heightPixels = static_cast<float>(settings.screenHeight);
    metrics.safeArea = Rect{0, 0, metrics.widthPixels, metrics.heightPixels};
    GameScreenOptions screenOptions;
    screenOptions.store = settings.store;

    PacingRecord record;
    record.player = player.name;
    record.playerDescription = DescribePlayer(player);
    record.days = settings.days;
    // These two live outside the loops: a watch made anew for each session would report old
    // milestones again, and a new memory would send the player back to the secret picture.
    MilestoneWatch watch;
    PlayerMemory memory;
    double playSeconds = 0.0;
    int session = 0;
    const int sessionsADay = static_cast<int>(player.sessionMinutes.size());
    for (int day = 1; day <= settings.days; ++day) {
        for (int s = 0; s < sessionsADay; ++s) {
            ++session;
            // Widened before multiplying, since 86400 times 24856 already exceeds a 32-bit int.
            const std::int64_t offset = static_cast<std::int64_t>(day - 1) * 86400 +
                                        static_cast<std::int64_t>(player.sessionMinutes[static_cast<size_t>(s)]) * 60;
            const LocalDateTime start = AddSeconds(settings.firstDay, offset);
            // A start of the game: its own clock, random numbers and ad stand-in.
            GameTimeClock clock(start);
            // Each session draws its own sequence, yet the same seed repeats the whole run: seed 7
            // gives sessions 1 and 2 the seeds 8 and 9.
            SeededRandom random(settings.seed + static_cast<std::uint32_t>(session));
            LocalAdService ads(adMode);
            Services services;
            services.clock = &clock;
            services.random = &random;
            services.device = &device;
            services.translations = &translations;
            services.ads = &ads;
            services.notifications = &reminders;
            services.dataDirectory = dataDir;
            services.contentDirectory = settings.contentDirectory;
            // Declared after the clock, random numbers, ads and services it is built with, so the
            // scene is destroyed before them.
            std::unique_ptr<Scene> scene = BuildGameScreen(services, metrics, cats, screenOptions);
            if (session == 1) CheckScreenContent(*scene, cats, translations, settings.contentDirectory);
            // The clock had to exist before the scene could be built, so it is tied to the scene's
            // time only now, ahead of Load. The lambda holds a plain pointer, so the clock must
            // not be read once the scene is gone.
            clock.Follow([sc = scene.get()] { return sc->time(); });
            scene->Load();

            const WatchedState state(*scene);
            // Taken after Load, so that progress from an existing save counts as already there,
            // and before the first frame.
            if (session == 1) watch.TakeStartingState(state);
            Milestone position;
            // Day 1 starts at 1.0: a session at minute 540 of day 2 has an offset of 118800 s and
            // the position 2.375.
            position.day = 1.0 + static_cast<double>(offset) / kSecondsADay;
            position.session = session;
            position.playSeconds = playSeconds;
            const double seconds = player.minutesPerSession * 60.0;
            if (session == 1) record.firstSessionClock = start;
            SessionHost host(*scene, state, watch, position, seconds,
                             session == 1 ? &record.firstSessionScript : nullptr);
            try {
                SimulatedPlayer(*scene, player, host, memory).Play();
            } catch (const SimulationError& e) {
                // Adds where in the run it happened, with the seconds cut to a whole number; the
                // exception ends the whole simulation, not just this session.
                throw SimulationError("day " + std::to_string(day) + ", session " + std::to_string(session) + ", " +
                                      std::to_string(static_cast<int>(host.SessionSeconds())) + " s in: " + e.what());
            }
            host.EndScript();
            playSeconds += host.SessionSeconds();

            Milestone end = position;
            end.day += host.SessionSeconds() / kSecondsADay;
            end.playSeconds = playSeconds;
            // Summarised before the quit is reported, so it shows the state in which the player
            // stopped.
            record.sessions.push_back(Summarise(state, end, clock.Now()));
            if (display && day == settings.days && s == sessionsADay - 1) {
                display->Draw(*scene);
                display->SaveScreenshot(*settings.screenshot);
            }
            // Putting the game away: it saves, and the next start loads what it saved.
            scene->ReportQuit();
            // Checked after each session, because the next one loads this save: going on after a
            // failure would play from older progress and spoil the record.
            if (const SaveLoadCommon* save = SaveComponent(*scene); save && !save->saveProblem().empty())
                throw SimulationError("the game could not be saved in " + dataDir + " (" + save->saveProblem() + ")");
        }
    }
    record.milestones = std::move(watch.milestones);
    return record;
}

// Milestones are stored in the order they were seen, and the first match is returned, or null if
// the event never came. The pointer leads into record, so it lasts only while that record lives
// and its list is unchanged.
const Milestone* FindMilestone(const PacingRecord& record, const std::string& event) {
    for (const Milestone& m : record.milestones)
        if (m.event == event) return &m;
    return nullptr;
}
