/*
 * Checks how a saved record comes back into a freshly built game screen and how the live game is
 * written out again, with the save in a plain file or in an SQLite database. A test puts a record
 * into a scratch directory, builds and loads a screen through Harness, looks at the live
 * components, then drives pauses, frames or a quit and reads the store back. The directory
 * outlives the screen, so building again stands for restarting the game. The clock and the
 * translation table have to be set before a load, which works out the time away and the labels.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "persistence/SaveLoad.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"
#include "platform/Toggle.h"
#include "platform/TranslationTable.h"
#include "rewards/PresentEveryTenMin.h"
#include "scene/GameScreen.h"
#include "shell/TutorialMain.h"
#include "support/CaseNames.h"

namespace {

// Each variant's own entries: the save is "Save.json" or "SV", and the others are named after it.
struct FileVariant {
    static constexpr const char* kName = "SaveJsonFile";
    static constexpr SaveStoreKind kStore = SaveStoreKind::File;
    static constexpr const char* kMain = "Save.json";
    static std::optional<std::string> Read(const ScratchDirectory& dir, const std::string& name = kMain) {
        return ReadTextFile(dir / name);
    }
    static void Write(const ScratchDirectory& dir, const std::string& text, const std::string& name = kMain) {
        WriteTextFileAtomically(dir / name, text);
    }
};

struct KeyValueVariant {
    static constexpr const char* kName = "SqliteKeyValueStore";
    static constexpr SaveStoreKind kStore = SaveStoreKind::KeyValue;
    static constexpr const char* kMain = "SV";
    // Opens the database for this one call and drops it again, so a test sees what was stored and
    // not a value held by the running screen.
    static std::optional<std::string> Read(const ScratchDirectory& dir, const std::string& name = kMain) {
        return SqliteKeyValueStore(dir / SaveLoad::kDatabaseName).GetString(name);
    }
    static void Write(const ScratchDirectory& dir, const std::string& text, const std::string& name = kMain) {
        SqliteKeyValueStore(dir / SaveLoad::kDatabaseName).SetString(name, text);
    }
};

// The saved parts of the real screen, as their pieces author and wire them: the economy core
// with sixteen cats (cat i makes i + 1 per level), the music source and toggle, the catnip
// ladder with its authored tap counters, the achievement flags and the persistence
// component, with the pieces they need (the menu, the cat shop and the picture window).
template <class Variant>
struct Harness {
    // Kept across calls of Build, so a later Load finds what an earlier screen saved.
    ScratchDirectory dir;
    // Stands at 2026-03-01 10:00:00 until a test moves it; the dates and the names of kept-aside
    // entries expected below rest on that.
    FakeClock clock;
    std::ostringstream reports;
    const CatCatalog catalog = LoadCatCatalog(std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/cats.json");
    // Declared after the directory, clock and stream it works with, so it is destroyed before
    // them.
    std::unique_ptr<Scene> scene;
    // The component pointers from here on lead into the scene and go stale when Build replaces it
    // or a test resets it.
    Clicker* clicker = nullptr;
    std::array<Cat1*, 16> cats{};
    AudioSource* music = nullptr;
    Toggle* toggle = nullptr;
    AhievButtons* ladder = nullptr;
    RealAchievHolder* achievements = nullptr;
    SaveLoadCommon* save = nullptr;
    TranslationTable* translations = nullptr;
    // With the tutorial and the present scheduler on the screen too (and what the presents
    // need: the bonus shop, the offline bonus and the advertising).
    bool withShell = false;
    TutorialMain* tutorial = nullptr;
    PresentEveryTenMin* presents = nullptr;

    // Makes a new screen and points the members at its components, but leaves the saved data
    // unread; Load does that. The members translations and withShell are read here, so they must
    // be set before the call.
    void Build() {
        // A report from an earlier load would otherwise count in the one-line checks.
        reports.str("");
        Services services;
        services.clock = &clock;
        services.dataDirectory = dir.path();
        services.translations = translations;
        std::vector<std::string_view> pieces{"economy", "catnip", "achievements", "persistence"};
        if (withShell) pieces.insert(pieces.end(), {"tutorial", "presents"});
        GameScreenOptions options;
        options.store = Variant::kStore;
        ScreenPieces built = BuildScreenPieces(services, ScreenMetrics{}, catalog, pieces, options);
        scene = std::move(built.scene);
        const ScreenBuild& build = *built.build;

        clicker = build.economy.clicker;
        cats = build.economy.catRecords;
        // Distinct values per cat, so a mix-up of two cats shows. The first cat makes 1 and costs
        // 10, the last makes 16 and costs 160.
        for (size_t i = 0; i < 16; ++i) {
            cats[i]->dpsCat = static_cast<double>(i + 1);
            cats[i]->costCat = 10.0 * static_cast<double>(i + 1);
        }
        music = build.economy.audioManager->GetComponent<AudioSource>();
        toggle = build.economy.musicToggle->GetComponent<Toggle>();
        ladder = build.catnip.ladder;
        // Six different numbers, so swapped counters show. A first save has to carry these very
        // values, and a loaded record has to replace them.
        ladder->needTapsFor2Button = 11;
        ladder->needTapsFor3Button = 22;
        ladder->needTapsFor4Button = 33;
        ladder->needTapsFor5Button = 44;
        ladder->needTapsFor6Button = 55;
        ladder->needTapsFor7Button = 66;
        achievements = build.achievements.holder;
        tutorial = build.tutorial.tutorial;
        presents = build.presents.scheduler;
        save = build.persistence.save;
        // Set before the scene loads, since bad saves are reported during the load.
        save->reportStream = &reports;
    }
    void Load() {
        Build();
        scene->Load();
    }
    // Replaces the main entry and leaves a backup or kept-aside entry from earlier as it is.
    void LoadRecord(const SaveToFile& r) {
        Variant::Write(dir, SaveToJson(r));
        Load();
    }
    // Reads the store, not the component's memory. A missing or unreadable record throws, so the
    // test fails with the reason instead of comparing defaults.
    SaveToFile Stored() {
        const auto text = Variant::Read(dir);
        if (!text) throw std::runtime_error("nothing stored");
        SaveReadResult r = SaveFromJson(*text);
        if (!r.record) throw std::runtime_error(r.error);
        return *r.record;
    }
};
// The harness is a dependent base, which is why the typed tests reach its members through this->.
template <class Variant>
struct PersistenceLoadTest : ::testing::Test, Harness<Variant> {};
using Variants = ::testing::Types<FileVariant, KeyValueVariant>;
TYPED_TEST_SUITE(PersistenceLoadTest, Variants, NamedByKName);

// A record whose output can be worked out by hand: a cat yields its base rate times its level
// times the first three bonuses. fourBonus takes no part in the product: cat 3 has 0 there and
// still makes 3 x 1 x 1 x 1 x 10 = 30.
SaveToFile PlayedRecord() {
    SaveToFile r = DistinctRecord(2);
    r.musicIsOff = 0;
    r.glbScore = 123456.75;
    r.levelCat = {3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5};
    r.firstBonus = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    r.secondBonus = {10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    r.thirdBonus = {1, 1, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    r.fourBonus = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // Both counts lie within the limits the load enforces, 7200 and 420, so they come back
    // unchanged.
    r.cooldownFelineGraceGeneral = 3000;
    r.cooldownPFPotGeneral = 300;
    r.date = {2026, 2, 28, 10, 0};  // a day before the clock: the boost must not count down
    return r;
}

TYPED_TEST(PersistenceLoadTest, WritesTheRecordIntoTheEconomyCoreAndTheCats) {
    const SaveToFile r = PlayedRecord();
    this->LoadRecord(r);
    const Clicker& c = *this->clicker;
    EXPECT_EQ(Clicker::glbScore, 123456.75);
    EXPECT_EQ(c.cooldownFelineGraceGeneral, 3000);
    EXPECT_EQ(c.cooldownFelineGraceSec, r.cooldownFelineGraceSec);
    EXPECT_EQ(c.cooldownFelineGraceMin, r.cooldownFelineGraceMin);
    EXPECT_EQ(c.cooldownFelineGraceHour, r.cooldownFelineGraceHour);
    EXPECT_EQ(c.cooldownPFPotGeneral, r.cooldownPFPotGeneral);
    EXPECT_EQ(c.cooldownPFPotSec, r.cooldownPFPotSec);
    EXPECT_EQ(c.cooldownPFPotMin, r.cooldownPFPotMin);
    EXPECT_EQ(c.allClicks, r.allClicks);
    EXPECT_EQ(c.dpsPerClickMult, r.dpsPerClickMult);
    EXPECT_EQ(c.getAllAchiev, r.getAllAchiev);
    EXPECT_EQ(c.langChangeWas, r.langChangeWas);
    EXPECT_EQ(c.dpsPerClickMain, r.dpsPerClickMain);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(this->cats[i]->levelCat, r.levelCat[i]) << i;
        EXPECT_EQ(this->cats[i]->firstBonus, r.firstBonus[i]) << i;
        EXPECT_EQ(this->cats[i]->secondBonus, r.secondBonus[i]) << i;
        EXPECT_EQ(this->cats[i]->thirdBonus, r.thirdBonus[i]) << i;
        EXPECT_EQ(this->cats[i]->fourBonus, r.fourBonus[i]) << i;
        EXPECT_EQ(this->cats[i]->costCat, r.costCat[i]) << i;
    }
    // The catnip ladder's eleven flags and six counters, and the 46 achievement flags.
    const AhievButtons& l = *this->ladder;
    // The doubled parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::array{l.secondBonusBought, l.thirdBonusUnlocked, l.thirdBonusBought, l.fourBonusUnlocked,
                          l.fourBonusBought, l.fiveBonusUnlocked, l.fiveBonusBought, l.sixBonusUnlocked,
                          l.sixBonusBought, l.sevenBonusUnlocked, l.sevenBonusBought}),
              (std::array{r.secondBonusBought, r.thirdBonusUnlocked, r.thirdBonusBought, r.fourBonusUnlocked,
                          r.fourBonusBought, r.fiveBonusUnlocked, r.fiveBonusBought, r.sixBonusUnlocked,
                          r.sixBonusBought, r.sevenBonusUnlocked, r.sevenBonusBought}));
    // Build gave the ladder 11 to 66, so a match shows that the record's counters replaced those.
    EXPECT_EQ((std::array{l.needTapsFor2Button, l.needTapsFor3Button, l.needTapsFor4Button, l.needTapsFor5Button,
                          l.needTapsFor6Button, l.needTapsFor7Button}),
              (std::array{r.needTapsFor2Button, r.needTapsFor3Button, r.needTapsFor4Button, r.needTapsFor5Button,
                          r.needTapsFor6Button, r.needTapsFor7Button}));
    EXPECT_EQ(this->achievements->getAchiev,
              (std::array{r.getAchiev1,  r.getAchiev2,  r.getAchiev3,  r.getAchiev4,  r.getAchiev5,  r.getAchiev6,
                          r.getAchiev7,  r.getAchiev8,  r.getAchiev9,  r.getAchiev10, r.getAchiev11, r.getAchiev12,
                          r.getAchiev13, r.getAchiev14, r.getAchiev15, r.getAchiev16, r.getAchiev17, r.getAchiev18,
                          r.getAchiev19, r.getAchiev20, r.getAchiev21, r.getAchiev22, r.getAchiev23, r.getAchiev24,
                          r.getAchiev25, r.getAchiev26, r.getAchiev27, r.getAchiev28, r.getAchiev29, r.getAchiev30,
                          r.getAchiev31, r.getAchiev32, r.getAchiev33, r.getAchiev34, r.getAchiev35, r.getAchiev36,
                          r.getAchiev37, r.getAchiev38, r.getAchiev39, r.getAchiev40, r.getAchiev41, r.getAchiev42,
                          r.getAchiev43, r.getAchiev44, r.getAchiev45, r.getAchiev46}));
    // Cat 1: 1 x 2 x 10 x 1 x 3; cat 3: 3 x 10 x 1; cat 16: 16 x 2 x 5.
    EXPECT_EQ(c.finalRealAllCatsDps, 60.0 + 30.0 + 160.0);
    // From 28 February to 1 March 2026 is one day, as 2026 is no leap year.
    EXPECT_EQ(this->save->timeAwaySeconds, 86400);
    // The output of 250 per second is paid for 7200 seconds at most, not for the whole day:
    // 1800000.
    EXPECT_EQ(this->save->pendingOfflineBonus, 250.0 * 7200);
    EXPECT_EQ(this->reports.str(), "");
}

TYPED_TEST(PersistenceLoadTest, SetsTheLabelPrefixesFromTheTranslationTable) {
    std::filesystem::create_directory(this->dir / "lang");
    WriteTextFileAtomically(this->dir / "lang/English.json", R"({"MoneyLocale":"Coins: ","DPSLocale":"Per second: "})");
    TranslationTable table(RuntimeLanguages(), this->dir / "lang", "", "English");
    // Must be set before Load, because Build copies the pointer into the services.
    this->translations = &table;
    this->Load();
    EXPECT_EQ(this->clicker->localMoney, "Coins: ");
    EXPECT_EQ(this->clicker->localDPS, "Per second: ");
    // The table is local to this test while the scene belongs to the fixture, so the scene has to
    // go first or it would outlive a table it points to.
    this->scene.reset();
}

TYPED_TEST(PersistenceLoadTest, ALoadAndASaveKeepEveryField) {
    // Through the live components where they are here; the tutorial, rating and bonus-shop
    // fields have none and travel through the record.
    const SaveToFile r = PlayedRecord();
    this->LoadRecord(r);
    // No frame has run since the load, so the countdowns still hold their loaded values; the date
    // alone is new, taken from the clock.
    this->scene->ReportPause(true);
    SaveToFile expected = r;
    expected.date = {2026, 3, 1, 10, 0};
    EXPECT_EQ(this->Stored(), expected);
}

TYPED_TEST(PersistenceLoadTest, TheTutorialAndRatingFlagsReachTheirComponentsBeforeTheyStart) {
    this->withShell = true;
    // Two passes with opposite values, so a default that happens to match cannot pass both.
    for (const auto& [consent, completed] : {std::pair{true, 1}, std::pair{false, 0}}) {
        SCOPED_TRACE(completed);
        SaveToFile r = PlayedRecord();
        r.rateUsWasPressedYes = consent;
        r.allTutIsCompl = completed;
        this->LoadRecord(r);
        // The values have to be in place before the components start; loading the scene does not
        // start them.
        EXPECT_FALSE(this->tutorial->started());
        EXPECT_EQ(this->save->tutorialPanScript, this->tutorial);
        EXPECT_EQ(this->tutorial->allTutIsCompl, completed);
        EXPECT_EQ(this->presents->rateUsWasPressedYes, consent);

        // Saved from the live components, not from the record loaded.
        this->tutorial->allTutIsCompl = 1 - completed;
        this->presents->rateUsWasPressedYes = !consent;
        this->scene->ReportQuit();
        EXPECT_EQ(this->Stored().allTutIsCompl, 1 - completed);
        EXPECT_EQ(this->Stored().rateUsWasPressedYes, !consent);
    }
}

struct AwayCase {
    const char* name;
    // Year, month, day, hour and minute, with no seconds, while now has seconds as well. The
    // expected timeAway is in seconds and is negative when the clock went back.
    std::array<int, 5> saved;
    LocalDateTime now;
    int levelOfFirstCat;  // the first cat makes 1 per level
    int timeAway;
    double bonus;
};

TYPED_TEST(PersistenceLoadTest, TheOfflineBonusFollowsTheTimeAwayAndTheOutput) {
    // The rules behind the rows: under 180 seconds pays nothing, more than 7200 pays for 7200, and
    // a date that does not exist counts as no time away. Five hours are 18000 seconds, but at 1000
    // per second the bonus stops at 7200000. AcrossMonths is 60 seconds of February and 150 of
    // March, 210 together. Spans beyond an int are held at INT_MAX or INT_MIN.
    const AwayCase cases[] = {
        {"ThreeMinutes", {2026, 3, 1, 10, 15}, {2026, 3, 1, 10, 18, 0}, 7, 180, 7.0 * 180},
        {"OneSecondShort", {2026, 3, 1, 10, 15}, {2026, 3, 1, 10, 17, 59}, 7, 179, 0},
        {"FiveHoursPaysTwo", {2026, 3, 1, 5, 0}, {2026, 3, 1, 10, 0, 0}, 1000, 18000, 7200000},
        {"NoOutput", {2026, 3, 1, 5, 0}, {2026, 3, 1, 10, 0, 0}, 0, 18000, 0},
        {"ClockSetBack", {2026, 3, 1, 10, 0}, {2026, 3, 1, 9, 0, 0}, 1000, -3600, 0},
        {"AcrossMonths", {2026, 2, 28, 23, 59}, {2026, 3, 1, 0, 2, 30}, 2, 210, 2.0 * 210},
        {"NoDateSaved", {0, 0, 0, 0, 0}, {2026, 3, 1, 10, 0, 0}, 1000, 0, 0},
        {"NoSuchDay", {2026, 2, 30, 10, 0}, {2026, 3, 1, 10, 0, 0}, 1000, 0, 0},
        {"NoSuchMinute", {2026, 3, 1, 10, 60}, {2026, 3, 1, 12, 0, 0}, 1000, 0, 0},
        {"LongerThan32Bits", {1, 1, 1, 0, 0}, {2026, 3, 1, 10, 0, 0}, 1000, INT_MAX, 7200000},
        {"FutureBeyond32Bits", {9999, 12, 31, 23, 59}, {1, 1, 1, 0, 0, 0}, 1000, INT_MIN, 0},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveToFile r = PlayedRecord();
        // With the other cats at level 0 and the multipliers at 1, the output per second equals
        // the level of the first cat.
        r.levelCat.assign(16, 0);
        r.levelCat[0] = c.levelOfFirstCat;
        r.firstBonus.assign(16, 1);
        r.secondBonus.assign(16, 1);
        r.thirdBonus.assign(16, 1);
        r.date = c.saved;
        this->clock.now = c.now;
        this->LoadRecord(r);
        EXPECT_EQ(this->save->timeAwaySeconds, c.timeAway);
        EXPECT_EQ(this->save->pendingOfflineBonus, c.bonus);
    }
}

TYPED_TEST(PersistenceLoadTest, SavedAtTenFifteenFiftyTheMinuteCountsFromItsStart) {
    SaveToFile r = PlayedRecord();
    r.levelCat.assign(16, 0);
    r.levelCat[1] = 4;  // cat 2 makes 2 per level: 8 per second
    r.firstBonus.assign(16, 1);
    r.secondBonus.assign(16, 1);
    r.thirdBonus.assign(16, 1);
    this->clock.now = {2026, 3, 1, 10, 15, 50};
    this->LoadRecord(r);
    this->scene->ReportPause(true);
    EXPECT_EQ(this->Stored().date, (std::array<int, 5>{2026, 3, 1, 10, 15}));

    this->clock.now = {2026, 3, 1, 10, 18, 0};
    // Reads what the pause stored. 130 seconds have passed since 10:15:50, but counted from
    // 10:15:00 they are 180, just enough for the bonus.
    this->Load();
    EXPECT_EQ(this->save->timeAwaySeconds, 180);
    EXPECT_EQ(this->save->pendingOfflineBonus, 8.0 * 180);

    this->scene.reset();  // no save: the date stays at 10:15
    this->clock.now = {2026, 3, 1, 10, 17, 59};
    this->Load();
    EXPECT_EQ(this->save->timeAwaySeconds, 179);
    EXPECT_EQ(this->save->pendingOfflineBonus, 0.0);
}

// An edited count below 0 would run a countdown for ever, a huge one for decades.
TYPED_TEST(PersistenceLoadTest, SavedCountdownStepsComeIntoTheirRange) {
    struct Case {
        int boostSaved, boostLoaded, potSaved, potLoaded;
    };
    // Boost steps are brought into 0 to 7200 and pot steps into 0 to 420. The rows hold both ends,
    // one step beyond them and the int extremes.
    const Case cases[] = {
        {-1, 0, -1, 0},         {INT_MIN, 0, INT_MIN, 0},      {0, 0, 0, 0}, {1, 1, 1, 1}, {7200, 7200, 420, 420},
        {7201, 7200, 421, 420}, {INT_MAX, 7200, INT_MAX, 420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boostSaved);
        SaveToFile r = PlayedRecord();
        r.cooldownFelineGraceGeneral = c.boostSaved;
        r.cooldownPFPotGeneral = c.potSaved;
        this->LoadRecord(r);
        EXPECT_EQ(this->clicker->cooldownFelineGraceGeneral, c.boostLoaded);
        EXPECT_EQ(this->clicker->cooldownPFPotGeneral, c.potLoaded);
        this->scene->Frame(1.0 / 60);  // the start resumes what is left, and nothing else
        // A boost with one step left ends at that first step.
        EXPECT_EQ(this->clicker->bonusFelineGraceIsActive, c.boostLoaded > 1 ? 1 : 0);
        // The first frame also takes one step: 7200 becomes 7199, 1 becomes 0, and 0 stays at 0.
        EXPECT_EQ(this->clicker->cooldownFelineGraceGeneral, std::max(c.boostLoaded - 1, 0));
        EXPECT_EQ(this->clicker->cooldownPFPotGeneral, std::max(c.potLoaded - 1, 0));
    }
}

TYPED_TEST(PersistenceLoadTest, MusicSavedOffStaysOffWhateverTheToggleDoes) {
    SaveToFile r = PlayedRecord();
    r.musicIsOff = 1;
    this->LoadRecord(r);
    EXPECT_TRUE(this->music->mute);
    // The toggle is on when the music is off, so mute and isOn agree.
    EXPECT_TRUE(this->toggle->isOn);
    EXPECT_EQ(this->clicker->musicIsOff, 1);

    r.musicIsOff = 0;
    this->LoadRecord(r);
    EXPECT_FALSE(this->music->mute);
    EXPECT_FALSE(this->toggle->isOn);
    EXPECT_EQ(this->clicker->musicIsOff, 0);
}

TYPED_TEST(PersistenceLoadTest, SavesOnEveryPauseReportOnQuitAndEveryThirtySecondsOfPlay) {
    this->Load();
    const auto savedBalance = [&] { return this->Stored().glbScore; };
    Clicker::glbScore = 1;
    this->scene->ReportPause(true);
    EXPECT_EQ(savedBalance(), 1);
    // Coming back from a pause saves as well as going into it.
    Clicker::glbScore = 2;
    this->scene->ReportPause(false);
    EXPECT_EQ(savedBalance(), 2);

    // No cat is owned, so the income tick leaves the balance alone.
    Clicker::glbScore = 3;
    // 29 seconds of frames, still short of the interval; the 60 frames after the check complete
    // the thirty.
    for (int i = 0; i < 29 * 60; ++i) this->scene->Frame(1.0 / 60);
    EXPECT_EQ(savedBalance(), 2);
    for (int i = 0; i < 60; ++i) this->scene->Frame(1.0 / 60);
    EXPECT_EQ(savedBalance(), 3);

    Clicker::glbScore = 4;
    this->scene->ReportQuit();
    EXPECT_EQ(savedBalance(), 4);
}

TYPED_TEST(PersistenceLoadTest, AFirstRunAppliesNothingAndItsFirstSaveTakesTheLiveGame) {
    this->Load();
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_EQ(this->cats[4]->costCat, 50.0);
    EXPECT_EQ(this->save->pendingOfflineBonus, 0.0);
    // A missing save is an ordinary first run, not a fault to report.
    EXPECT_EQ(this->reports.str(), "");
    EXPECT_EQ(this->save->sv, SaveToFile{});

    this->cats[4]->levelCat = 2;
    this->cats[4]->firstBonus = 2;
    this->clicker->allClicks = 17;
    this->scene->ReportQuit();
    const SaveToFile stored = this->Stored();
    EXPECT_EQ(stored.allClicks, 17);
    ASSERT_EQ(stored.levelCat.size(), 16u);
    EXPECT_EQ(stored.levelCat[4], 2);
    EXPECT_EQ(stored.costCat[15], 160.0);
    EXPECT_EQ(stored.date, (std::array<int, 5>{2026, 3, 1, 10, 0}));
    // Every field from the live game: no achievement claimed (the record's default says
    // claimed) and the authored catnip counters. The bonus shop, which counts the cats and
    // upgrades bought, is not on this screen: its counts keep the record's.
    SaveToFile expected;
    // The visitor is compiled for each field type it meets, and field = 0 does not compile for a
    // vector, so if constexpr leaves the assignment out there.
    ForEachSaveField(expected, [](std::string_view key, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            if (key.starts_with("getAchiev")) field = 0;
    });
    expected.needTapsFor2Button = 11;
    expected.needTapsFor3Button = 22;
    expected.needTapsFor4Button = 33;
    expected.needTapsFor5Button = 44;
    expected.needTapsFor6Button = 55;
    expected.needTapsFor7Button = 66;
    expected.allClicks = 17;
    expected.dpsPerClickMain = this->clicker->dpsPerClickMain;
    // A save fills sixteen elements per list, with level 0 and multipliers of 1 for a cat that was
    // not bought.
    expected.levelCat.assign(16, 0);
    expected.levelCat[4] = 2;
    expected.firstBonus.assign(16, 1);
    expected.firstBonus[4] = 2;
    expected.secondBonus.assign(16, 1);
    expected.thirdBonus.assign(16, 1);
    expected.fourBonus.assign(16, 0);
    // Appending gives exactly sixteen costs because costCat is still empty in a default record.
    for (int i = 0; i < 16; ++i) expected.costCat.push_back(10.0 * (i + 1));
    expected.date = {2026, 3, 1, 10, 0};
    EXPECT_EQ(stored, expected);
}

TYPED_TEST(PersistenceLoadTest, ABadRecordAppliesNothingAndIsReportedOnOneLine) {
    SaveToFile r = PlayedRecord();
    // Good up to the last member: nothing of it may reach the game.
    this->LoadRecord(r);
    // No save has run since the load, so there is no backup to fall back on and the refused record
    // leaves a new game.
    this->scene.reset();
    // 1e3 is valid JSON, yet the record is refused for it, and the report has to name the member.
    TypeParam::Write(this->dir, WithMember(SaveToJson(r), "unlockAllUpgrCount", "1e3"));
    this->Load();
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_EQ(this->clicker->cooldownFelineGraceGeneral, 0);
    EXPECT_EQ(this->cats[0]->levelCat, 0);
    EXPECT_EQ(this->save->pendingOfflineBonus, 0.0);
    const std::string report = this->reports.str();
    EXPECT_NE(report.find("unlockAllUpgrCount"), std::string::npos) << report;
    EXPECT_NE(report.find(".corrupt-20260301-100000"), std::string::npos) << report;
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
}

TYPED_TEST(PersistenceLoadTest, ABadRecordIsKeptAsideUnappliedAndTheBackupIsLoadedInstead) {
    const std::string main = TypeParam::kMain;
    const SaveToFile backup = PlayedRecord();
    int second = 0;
    for (const auto& [name, bad] : BadRecords()) {
        SCOPED_TRACE(name);
        TypeParam::Write(this->dir, bad);
        TypeParam::Write(this->dir, SaveToJson(backup), main + ".bak");
        this->clock.now.second = ++second;  // a dated name of its own per case
        // The first case sets second 1 and expects the ending 100001; the zero is padded by hand
        // to keep two digits.
        const std::string aside = main + ".corrupt-20260301-1000" + (second < 10 ? "0" : "") + std::to_string(second);
        this->Load();
        // The live game holds the backup's values, none of the refused record's.
        EXPECT_EQ(Clicker::glbScore, backup.glbScore);
        EXPECT_EQ(this->clicker->allClicks, backup.allClicks);
        EXPECT_EQ(this->clicker->dpsPerClickMain, backup.dpsPerClickMain);
        EXPECT_EQ(this->cats[15]->levelCat, 5);
        EXPECT_EQ(this->cats[7]->costCat, backup.costCat[7]);
        EXPECT_EQ(this->save->sv, backup);
        // The bad entry was moved, not copied, and the load does not write the backup back under
        // the main name.
        EXPECT_FALSE(TypeParam::Read(this->dir));
        EXPECT_EQ(TypeParam::Read(this->dir, aside), bad);
        const std::string report = this->reports.str();
        EXPECT_NE(report.find(aside), std::string::npos) << report;
        EXPECT_NE(report.find("loaded the backup"), std::string::npos) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
        this->scene.reset();
    }
}

TYPED_TEST(PersistenceLoadTest, ABadRecordFallsBackToTheBackupOfThePreviousSave) {
    SaveToFile r = PlayedRecord();
    this->LoadRecord(r);
    this->scene->ReportPause(true);  // the loaded text becomes the backup
    this->scene.reset();
    TypeParam::Write(this->dir, "{\"glbScore\":");
    this->Load();
    EXPECT_EQ(Clicker::glbScore, r.glbScore);
    EXPECT_EQ(this->cats[15]->levelCat, 5);
    EXPECT_NE(this->reports.str().find("loaded the backup"), std::string::npos) << this->reports.str();
}

TEST(PersistenceVariants, EachVariantLoadsWhatTheOtherSaved) {
    Harness<FileVariant> file;
    // Each harness has its own directory, so a record gets across by the explicit copy alone.
    // allClicks belongs to the clicker object, while glbScore is static and shared by both games.
    Harness<KeyValueVariant> keys;
    const SaveToFile r = PlayedRecord();
    file.LoadRecord(r);
    file.clicker->allClicks = 4242;
    file.scene->ReportQuit();
    // The stored text is copied as it is, so both variants have to write the same format.
    KeyValueVariant::Write(keys.dir, *FileVariant::Read(file.dir));
    keys.Load();
    EXPECT_EQ(keys.clicker->allClicks, 4242);
    EXPECT_EQ(keys.cats[15]->levelCat, 5);

    keys.clicker->allClicks = 99;
    keys.scene->ReportQuit();
    FileVariant::Write(file.dir, *KeyValueVariant::Read(keys.dir));
    file.Load();
    EXPECT_EQ(file.clicker->allClicks, 99);
}

TEST(PersistenceVariants, ADamagedDatabaseIsKeptAsideAndANewOneMade) {
    Harness<KeyValueVariant> keys;
    // 4096 bytes of x lack the header of an SQLite file, so it cannot be read as a database.
    WriteTextFileAtomically(keys.dir / SaveLoad::kDatabaseName, std::string(4096, 'x'));
    keys.Load();
    EXPECT_EQ(ReadTextFile(keys.dir / "purrflux.sqlite3.corrupt-20260301-100000"), std::string(4096, 'x'));
    EXPECT_NE(keys.reports.str().find("purrflux.sqlite3.corrupt-20260301-100000"), std::string::npos)
        << keys.reports.str();
    // A save and a read show that a working database took its place.
    keys.clicker->allClicks = 5;
    keys.scene->ReportQuit();
    EXPECT_EQ(keys.Stored().allClicks, 5);
}

TEST(PersistenceVariants, AnUnreadableSaveFileIsKeptAsideNotOverwritten) {
    Harness<FileVariant> file;
    std::filesystem::create_directory(file.dir / "Save.json");
    // The entry inside makes the directory non-empty and shows afterwards that it was moved with
    // its contents.
    std::filesystem::create_directory(file.dir / "Save.json/inside");
    file.Load();
    EXPECT_TRUE(std::filesystem::is_directory(file.dir / "Save.json.corrupt-20260301-100000/inside"));
    // The name is free again, so an ordinary save file can be written there.
    file.scene->ReportQuit();
    EXPECT_NO_THROW(file.Stored());
}

TEST(PersistenceVariants, APipeUnderTheSaveNameIsKeptAsideWithoutWaitingOnIt) {
    Harness<FileVariant> file;
    // Opening a pipe for reading normally waits until someone opens it for writing, and nobody
    // does here: a load that opened the name without checking its type would hang.
    ASSERT_EQ(::mkfifo((file.dir / "Save.json").c_str(), 0600), 0);
    file.Load();
    EXPECT_TRUE(std::filesystem::is_fifo(file.dir / "Save.json.corrupt-20260301-100000"));
    EXPECT_NE(file.reports.str().find("not a regular file"), std::string::npos) << file.reports.str();
    file.clicker->allClicks = 3;
    file.scene->ReportQuit();
    EXPECT_EQ(file.Stored().allClicks, 3);
}

}  // namespace
