/*
 * Exercises the clicker economy on a real scene: output totals, taps, the income step, the ring of
 * tap labels, languages and the two countdowns. A test first sets the saved state on the
 * components, then computes the total and starts the scene, and after that moves time on by
 * running frames, since steps and countdowns advance only with frames. The balance is static and
 * shared by all tests, so building a scene resets it. Expected values are mostly compared exactly,
 * which pins the order of the arithmetic as well as its result.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "support/Roster.h"

namespace {

// Tests change the language through the public field; the scene holds a pointer to this object, so
// a value set before the start is the one the core finds.
class FakeDevice : public DeviceInfo {
public:
    std::string language = "Unknown";
    std::string Language() const override { return language; }
    bool OpenUrl(const std::string&) override { return false; }
};

// A small screen with just the economy core: sixteen cats, the two labels and the ring.
struct ClickerTest : ::testing::Test {
    FakeDevice device;
    // Declared before the scene, as the device is, so both are destroyed after the scene that
    // holds pointers to them. It also outlives a rebuild, so the language chosen in one scene
    // carries over to the next.
    std::unique_ptr<TranslationTable> table = std::make_unique<TranslationTable>(
        RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English");
    std::unique_ptr<Scene> scene;
    Clicker* clicker = nullptr;
    std::vector<Cat1*> cats;
    std::vector<GameObject*> ring;
    Label* money = nullptr;
    Label* income = nullptr;

    void SetUp() override { Build(table.get()); }

    // Makes a new scene with everything wired but not started. Tests may call it again for a clean
    // start; the raw pointers into the old scene are then replaced here, so a test must not keep
    // its own copies of them across the call.
    void Build(TranslationTable* translations) {
        // The static balance survives the scene, so without this a test would begin with the money
        // of the one before.
        Clicker::glbScore = 0.0;
        Services services;
        services.device = &device;
        services.translations = translations;
        scene = std::make_unique<Scene>(services);
        cats.clear();
        ring.clear();
        auto& core = scene->Create("Clicker");
        clicker = &core.AddComponent<Clicker>();
        const TestRoster roster(*scene);
        cats.assign(roster.cats.begin(), roster.cats.end());
        clicker->allCats = roster.objects;
        money = &scene->Create("BalanceLabel").AddComponent<Label>();
        income = &scene->Create("IncomeLabel").AddComponent<Label>();
        clicker->moneyTab = money;
        clicker->dpsTab = income;
        for (int i = 0; i < 15; ++i) {
            auto& o = scene->Create("Tap" + std::to_string(i + 1));
            o.AddComponent<Label>();
            // The ring starts hidden, so an object found active later was shown by a tap.
            o.SetActive(false);
            ring.push_back(&o);
            clicker->dpsPerClickPref[i] = &o;
        }
    }

    // Loading has applied the saved state: the total is computed before the core starts.
    void StartWithTotal() {
        // The first income step is paid during the start. With the total still at zero it would
        // pay nothing.
        clicker->RealDpsCalc();
        scene->Load();
        scene->Frame(1.0 / 60);
    }
    void RunSeconds(double seconds, double dt = 0.05) {
        // The small margin absorbs rounding in the summed time, which could otherwise land just
        // under the end and add a frame. RunSeconds(0.1) runs two frames of 0.05, enough for one
        // income step.
        for (double t = 0; t < seconds - 1e-9; t += dt) scene->Frame(dt);
    }
    // Changes the first cat alone and does not recompute the total, so call it before
    // StartWithTotal.
    void OneCat(double dps, int level) {
        cats[0]->dpsCat = dps;
        cats[0]->levelCat = level;
    }
};

TEST_F(ClickerTest, OutputIsTheProductOfTheFactorsAndOnlyTheSumIsCapped) {
    struct Case {
        const char* what;
        double dps;
        int level, first, second, third, four;
        double expected;
    };
    const Case cases[] = {
        {"not owned", 10, 0, 2, 10, 10, 1, 0},
        {"level 3", 10, 3, 1, 1, 1, 0, 30},
        {"first bonus", 10, 3, 2, 1, 1, 0, 60},
        {"three bonuses", 10, 3, 2, 10, 10, 0, 6000},
        {"fourth bonus is no factor", 10, 3, 2, 10, 10, 1, 6000},
    };
    for (const auto& c : cases) {
        // The other fifteen cats are not owned and add zero, so the total must equal this one
        // cat's output. For three bonuses that is 10 * 3 * 2 * 10 * 10 = 6000.
        Cat1& cat = *cats[3];
        cat.dpsCat = c.dps;
        cat.levelCat = c.level;
        cat.firstBonus = c.first;
        cat.secondBonus = c.second;
        cat.thirdBonus = c.third;
        cat.fourBonus = c.four;
        clicker->RealDpsCalc();
        EXPECT_EQ(cat.dpsCatAfterBonuses, c.expected) << c.what;
        EXPECT_EQ(clicker->finalRealAllCatsDps, c.expected) << c.what;
    }

    // Takes the cat used above out of the sum, so that the first cat alone brings the total to the
    // cap.
    cats[3]->levelCat = 0;
    cats[0]->levelCat = 1;
    cats[0]->dpsCat = 1e19;
    clicker->RealDpsCalc();
    EXPECT_EQ(clicker->finalRealAllCatsDps, 1e19);  // exactly the cap stays

    cats[0]->dpsCat = 6e18;
    cats[15]->levelCat = 2;
    cats[15]->dpsCat = 3e18;
    clicker->RealDpsCalc();
    // The sum is 6e18 + 2 * 3e18 = 1.2e19 and is cut to 1e19, while each cat keeps its own uncut
    // 6e18.
    EXPECT_EQ(clicker->finalRealAllCatsDps, 1e19);
    EXPECT_EQ(cats[0]->dpsCatAfterBonuses, 6e18);
    EXPECT_EQ(cats[15]->dpsCatAfterBonuses, 6e18);
}

TEST_F(ClickerTest, TapFormulaRunsInTheGivenOrder) {
    StartWithTotal();
    struct Case {
        double base;
        int claims;
        double total;
        double temp, temp2, share, paid;
    };
    // The steps are temp = base * 1.2 - base, temp2 = temp * claims, share = total * 3 / 100, and
    // the tap pays base + temp2 + share: 100 + 60 + 30 = 190 in the first row. The second row
    // shows why the order counts: 1 * 1.2 - 1 gives 0.19999999999999996 in doubles, so a shortcut
    // such as base * 0.2 would fail the exact comparison.
    const Case cases[] = {
        {100, 3, 1000, 20, 60, 30, 190},
        {1, 1, 0, 0.19999999999999996, 0.19999999999999996, 0, 1.2},
        {1e9, 46, 1e19, 1e9 * 1.2 - 1e9, (1e9 * 1.2 - 1e9) * 46, 1e19 * 3 / 100,
         (1e9 + (1e9 * 1.2 - 1e9) * 46) + 1e19 * 3 / 100},
    };
    for (const auto& c : cases) {
        clicker->dpsPerClickMain = c.base;
        clicker->dpsPerClickMult = c.claims;
        // Set directly, without RealDpsCalc, which would work the total out from the cats again.
        // No frame runs in the loop, so the balance changes by the taps alone.
        clicker->finalRealAllCatsDps = c.total;
        const double before = Clicker::glbScore;
        clicker->ClickOnButton();
        EXPECT_EQ(clicker->dpsPerClickTemp, c.temp) << c.base;
        EXPECT_EQ(clicker->dpsPerClickTemp2, c.temp2) << c.base;
        EXPECT_EQ(clicker->procentageDps, c.share) << c.base;
        EXPECT_EQ(clicker->dpsPerClick, c.paid) << c.base;
        EXPECT_EQ(Clicker::glbScore, before + c.paid) << c.base;
    }

    // Without claims the tap is base + share, and the intermediates keep their values.
    clicker->dpsPerClickMain = 50;
    clicker->dpsPerClickMult = 0;
    clicker->finalRealAllCatsDps = 200;
    const double temp = clicker->dpsPerClickTemp, temp2 = clicker->dpsPerClickTemp2;
    clicker->ClickOnButton();
    // 50 + 200 * 3 / 100 = 56. The two intermediates still hold the numbers of the last row above,
    // so they say nothing about a tap made without claims.
    EXPECT_EQ(clicker->dpsPerClick, 56);
    EXPECT_EQ(clicker->dpsPerClickTemp, temp);
    EXPECT_EQ(clicker->dpsPerClickTemp2, temp2);
}

TEST_F(ClickerTest, FirstRunTapPaysOneAndTheNextIncomeStepShowsIt) {
    StartWithTotal();
    EXPECT_EQ(clicker->dpsPerClickMain, 1);
    EXPECT_EQ(money->text, "Purrflux: 0");
    EXPECT_EQ(income->text, "PF per sec: +0");
    clicker->ClickOnButton();
    EXPECT_EQ(Clicker::glbScore, 1);
    EXPECT_EQ(clicker->allClicks, 1);
    EXPECT_EQ(money->text, "Purrflux: 0");  // the tap leaves the label alone
    RunSeconds(0.1);
    EXPECT_EQ(money->text, "Purrflux: 1");
    clicker->allClicks = std::numeric_limits<int>::max();  // from an edited save
    clicker->ClickOnButton();
    // The counter stays at its maximum, because adding one more would overflow a signed int.
    EXPECT_EQ(clicker->allClicks, std::numeric_limits<int>::max());
}

TEST_F(ClickerTest, IncomeStepCapsTheBalanceAndATapMayPassTheCapUntilTheNext) {
    Clicker::glbScore = 9.95e18;
    OneCat(1e18, 1);
    StartWithTotal();  // the first step is paid at start
    // One step pays a tenth of the output per second: 9.95e18 + 1e17 is 1.005e19, which the step
    // cuts to 1e19.
    EXPECT_EQ(Clicker::glbScore, 1e19);
    clicker->ClickOnButton();
    // The tap adds 1 plus 3 percent of 1e18, about 3e16, and does not apply the cap itself. The
    // next income step brings the balance back down.
    EXPECT_GT(Clicker::glbScore, 1e19);
    RunSeconds(0.1);
    EXPECT_EQ(Clicker::glbScore, 1e19);
    EXPECT_EQ(money->text, "Purrflux: 10,000,000,000,000,000,000");
}

TEST_F(ClickerTest, BoostDoublesTheShownIncomeAndEachStep) {
    OneCat(123456.7, 1);
    StartWithTotal();
    clicker->FelineGraceTimer();
    RunSeconds(0.1);
    EXPECT_EQ(income->text, "PF per sec: +246,913");
    const double before = Clicker::glbScore;
    RunSeconds(0.1);
    // A tenth of the doubled 246,913.4 is 24,691.34. The tolerance is for the rounding left by
    // subtracting two balances; the label leaves out the fraction.
    EXPECT_NEAR(Clicker::glbScore - before, 24691.34, 1e-9);
    EXPECT_EQ(clicker->tempoFinalRealAllCatsDps, 246913.4);
}

TEST_F(ClickerTest, BoostDoublingStopsWhenTheBoostEnds) {
    OneCat(500, 1);
    clicker->cooldownFelineGraceGeneral = 2;  // a saved boost about to end
    clicker->cooldownFelineGraceHour = 0;
    clicker->cooldownFelineGraceMin = 0;
    clicker->cooldownFelineGraceSec = 2;
    StartWithTotal();
    // The first step is paid before the saved boost resumes, so it is not doubled; the
    // income label, written after the resume, is.
    EXPECT_EQ(Clicker::glbScore, 50);
    EXPECT_EQ(income->text, "PF per sec: +1,000");
    double before = Clicker::glbScore;
    RunSeconds(0.1);
    EXPECT_EQ(Clicker::glbScore - before, 100);
    // The resumed countdown has already used one of its two steps during the start, so one more
    // second ends it.
    RunSeconds(1.0);
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 0);
    // Read again because the second just run contains doubled steps as well; from here one step
    // must pay the plain 500 / 10 = 50.
    before = Clicker::glbScore;
    RunSeconds(0.1);
    EXPECT_EQ(Clicker::glbScore - before, 50);
}

TEST_F(ClickerTest, RingShowsTheNextLabelAndHidesTheOneAfter) {
    StartWithTotal();
    // The index left after each tap, which is the next object to show. It wraps to 0 after tap 15,
    // and so does the object to hide.
    const std::vector<int> spawn{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1};
    for (int tap = 0; tap < 16; ++tap) {
        clicker->ClickOnButton();
        const int shown = tap % 15;
        EXPECT_TRUE(ring[shown]->activeSelf()) << "tap " << tap + 1;
        EXPECT_FALSE(ring[(shown + 1) % 15]->activeSelf()) << "tap " << tap + 1;
        EXPECT_EQ(clicker->nextPerClickSpawn, spawn[tap]) << "tap " << tap + 1;
    }
    // Tap 15 hid the first object, tap 16 showed it again; every label shows the amount.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(clicker->dpsPerClickPrefText[i]->text, "+1");
    // Tap 16 showed object 0 and hid object 1. Object 14, shown by tap 15, stays visible because
    // its turn to be hidden comes only when object 13 is shown.
    EXPECT_FALSE(ring[1]->activeSelf());
    EXPECT_TRUE(ring[14]->activeSelf());
}

TEST_F(ClickerTest, MusicFlagFlips) {
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 0}}) {
        clicker->musicIsOff = before;
        clicker->OnClickMusicOff();
        EXPECT_EQ(clicker->musicIsOff, after);
    }
}

TEST_F(ClickerTest, LangChangerTakesThePrefixesOfTheCurrentLanguage) {
    struct Row {
        const char* language;
        const char* dps;
    };
    // Russian, Chinese, Korean and Japanese have their own income prefix; the other six share the
    // English text. The balance prefix is the same in all ten.
    const Row rows[] = {{"English", "PF per sec: +"}, {"Russian", "PF в сек: +"},      {"Chinese", "PF 每秒: +"},
                        {"Spanish", "PF per sec: +"}, {"German", "PF per sec: +"},     {"Korean", "PF 초당: +"},
                        {"Italian", "PF per sec: +"}, {"Portuguese", "PF per sec: +"}, {"Japanese", "PF 毎秒: +"},
                        {"French", "PF per sec: +"}};
    scene->Load();
    for (const auto& row : rows) {
        table->SetCurrentLanguage(row.language);
        clicker->LangChanger();
        EXPECT_EQ(clicker->localMoney, "Purrflux: ") << row.language;
        EXPECT_EQ(clicker->localDPS, row.dps) << row.language;
    }
}

TEST_F(ClickerTest, LangChangerWithoutAKnownLanguageKeepsTheLastPrefixes) {
    Build(nullptr);  // no translation table: no current language
    scene->Load();
    clicker->LangChanger();
    EXPECT_EQ(clicker->localMoney, "");  // never matched: numbers without a prefix
    EXPECT_EQ(clicker->localDPS, "");
    // With no current language to match, LangChanger takes the prefixes from these two fields.
    // They were empty on the first call, which is why the prefixes came out empty above.
    clicker->localMoneyMeta = "Purrflux: ";
    clicker->localDPSMeta = "PF 초당: +";
    clicker->LangChanger();
    EXPECT_EQ(clicker->localMoney, "Purrflux: ");
    EXPECT_EQ(clicker->localDPS, "PF 초당: +");
    scene->Frame(1.0 / 60);
    EXPECT_EQ(money->text, "Purrflux: 0");
}

TEST_F(ClickerTest, DeviceLanguageIsAppliedOnlyWhenAskedAndOnlyWhenKnown) {
    struct Case {
        int langChangeWas;
        const char* device;
        const char* expected;
    };
    const Case cases[] = {{1, "German", "German"},
                          {1, "Klingon", "French"},  // outside the ten: unchanged
                          {1, "Unknown", "French"},
                          {0, "German", "French"}};
    for (const auto& c : cases) {
        // The device language is looked at during the start, so each case needs a scene that has
        // not started. The table is shared between the cases, hence the reset to French on the
        // next line.
        Build(table.get());
        table->SetCurrentLanguage("French");
        device.language = c.device;
        clicker->langChangeWas = c.langChangeWas;
        StartWithTotal();
        EXPECT_EQ(table->CurrentLanguage().value_or(""), c.expected) << c.device;
        // The start reads the flag but does not clear it.
        EXPECT_EQ(clicker->langChangeWas, c.langChangeWas) << c.device;
    }
}

TEST_F(ClickerTest, BoostCountdownShowsTheTimeAndEndsAtItsLastStep) {
    Label& caption = scene->Create("BoostCaption").AddComponent<Label>();
    Button& button = scene->Create("BoostButton").AddComponent<Button>();
    clicker->felineGraceText = &caption;
    clicker->felineGraceButton = &button;
    StartWithTotal();
    // Disabled by hand, so that finding it enabled at the end proves the countdown did it.
    button.interactable = false;

    clicker->FelineGraceTimer();
    // FelineGraceTimer takes the first of the 7200 steps itself; each one-second frame then takes
    // one more. Step n shows 7200 - n seconds left.
    EXPECT_EQ(caption.text, "01:59:59");
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 1);
    scene->Frame(1.0);
    EXPECT_EQ(caption.text, "01:59:58");
    for (int step = 3; step <= 60; ++step) scene->Frame(1.0);
    // Step 60 leaves 7140 seconds, which is 01:59:00 but is written as 60 seconds of the minute
    // below. The minute field drops one step before the seconds return to 59.
    EXPECT_EQ(caption.text, "01:58:60");
    scene->Frame(1.0);
    EXPECT_EQ(caption.text, "01:58:59");
    for (int step = 62; step <= 7199; ++step) scene->Frame(1.0);
    EXPECT_EQ(caption.text, "00:00:01");
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 1);
    EXPECT_FALSE(button.interactable);
    scene->Frame(1.0);
    EXPECT_EQ(caption.text, "00:00:00");
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 0);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 0);
    EXPECT_EQ(clicker->cooldownFelineGraceHour, 0);
    EXPECT_EQ(clicker->cooldownFelineGraceMin, 0);
    // The seconds are lowered after the caption is written, so the last step shows 00 and leaves
    // -1. The extra frame below proves that the countdown has stopped.
    EXPECT_EQ(clicker->cooldownFelineGraceSec, -1);
    scene->Frame(1.0);
    EXPECT_EQ(clicker->cooldownFelineGraceSec, -1);
}

TEST_F(ClickerTest, SavedBoostWithOneStepLeftEndsAtOnceAndShowsThePanel) {
    auto& panel = scene->Create("BoostPanel");
    panel.SetActive(false);
    clicker->felineGraceBonusPanel = &panel;
    Label& caption = scene->Create("BoostCaption").AddComponent<Label>();
    Button& button = scene->Create("BoostButton").AddComponent<Button>();
    button.interactable = false;
    clicker->felineGraceText = &caption;
    clicker->felineGraceButton = &button;
    // This counter decides when the boost ends, not the clock fields. With 1 here and 5 seconds
    // there, the single step shows 00:00:05 and finishes.
    clicker->cooldownFelineGraceGeneral = 1;
    clicker->cooldownFelineGraceHour = 0;
    clicker->cooldownFelineGraceMin = 0;
    clicker->cooldownFelineGraceSec = 5;
    StartWithTotal();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(caption.text, "00:00:05");  // the saved time, shown by the one step
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 0);
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 0);
}

TEST_F(ClickerTest, SavedBoostResumesItsCountdownAndDoubling) {
    clicker->cooldownFelineGraceGeneral = 1800;  // 30 minutes left after a day away
    clicker->cooldownFelineGraceHour = 0;
    // 29 minutes and 60 seconds make the same 1800 as the general counter, in the form the
    // countdown itself leaves at a full minute.
    clicker->cooldownFelineGraceMin = 29;
    clicker->cooldownFelineGraceSec = 60;
    StartWithTotal();
    EXPECT_EQ(clicker->bonusFelineGraceIsActive, 1);
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 1799);
}

TEST_F(ClickerTest, SecondBoostRestartsTheCountdownInsteadOfRunningTwice) {
    StartWithTotal();
    clicker->FelineGraceTimer();
    scene->Frame(1.0);
    clicker->FelineGraceTimer();
    for (int i = 0; i < 10; ++i) scene->Frame(1.0);
    // The second call starts again from 7200 and takes one step at once, and ten frames take ten
    // more. If the first countdown were still running, the counter would fall by two each second.
    EXPECT_EQ(clicker->cooldownFelineGraceGeneral, 7200 - 11);
}

TEST_F(ClickerTest, PotCooldownShowsMinutesAndSecondsAndEndsAtStep420) {
    Label& caption = scene->Create("PotCaption").AddComponent<Label>();
    Button& button = scene->Create("PotButton").AddComponent<Button>();
    clicker->pfPotText = &caption;
    clicker->pfPotButton = &button;
    StartWithTotal();
    button.interactable = false;

    clicker->PFPotTimer();
    // The cooldown has 420 steps, the first taken by the call itself, so 419 seconds are left. As
    // with the boost, a full minute is shown as 60 seconds: step 60 gives 05:60 instead of 06:00.
    EXPECT_EQ(caption.text, "06:59");
    for (int step = 2; step <= 59; ++step) scene->Frame(1.0);
    EXPECT_EQ(caption.text, "06:01");
    scene->Frame(1.0);
    EXPECT_EQ(caption.text, "05:60");
    for (int step = 61; step <= 419; ++step) scene->Frame(1.0);
    EXPECT_EQ(caption.text, "00:01");
    EXPECT_FALSE(button.interactable);
    scene->Frame(1.0);
    EXPECT_EQ(caption.text, "00:00");
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(clicker->cooldownPFPotGeneral, 0);
    EXPECT_EQ(clicker->cooldownPFPotMin, 0);
    EXPECT_EQ(clicker->cooldownPFPotSec, -1);
}

}  // namespace
