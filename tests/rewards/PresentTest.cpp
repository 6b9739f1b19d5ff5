/*
 * Drives the timed present from the icon's arrival to the payout, on a scene wired by hand. The
 * scheduler shows the icon, a tap on the icon opens the window, and the window pays five minutes
 * of income once, or doubled after a video. Payouts land in the static Clicker::glbScore, and a
 * pending video request is held as a code in DonatShop::typeOfAds. Time moves only through scene
 * frames, so clips and their events need Run or RunTo before their effects can be checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/ADManager.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "platform/AdService.h"
#include "platform/AnimationPlayer.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TextFile.h"
#include "platform/TranslationTable.h"
#include "rewards/DonatShop.h"
#include "rewards/PresentClick.h"
#include "rewards/PresentEveryTenMin.h"
#include "rewards/PresentMoneyBonus.h"
#include "support/Clips.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// Length of the window's closing clip. Tests run 0.05 seconds longer, so that the event that hides
// the window has been handled.
constexpr float kCloseSeconds = 0.3f;

// Videos are ready or not as the test says; a shown one ends when the test reports it.
class ScriptedAds : public AdService {
public:
    // Read at the moment a video is asked for, so a test sets it before the click.
    bool ready = true;
    std::vector<std::string> shown;
    AdListener* listener = nullptr;
    void Initialize(const std::string&, bool) override {}
    void AddListener(AdListener* l) override { listener = l; }
    void RemoveListener(AdListener* l) override {
        // Removing a listener that has already been replaced leaves the current one in place.
        if (listener == l) listener = nullptr;
    }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    void DeliverPending(double) override {}
    // Reports at once, within the call, so a payout can be checked without running a frame. With
    // no listener registered nothing happens.
    void Ends(const std::string& placement, ShowResult result) {
        if (listener) listener->OnAdFinish(placement, result);
    }
};

// The scheduler, the icon and the window with their clips, the economy core (standing still,
// its income set by the test) and the currency-gain effect, as the screen wires them.
struct PresentTest : ::testing::Test {
    std::filesystem::path langDir;
    std::unique_ptr<TranslationTable> table;
    ScriptedAds ads;
    DonatShop* donat = nullptr;
    GameObject* adNotReady = nullptr;
    // Declared after the table and the ads, which it uses through raw pointers, so it is destroyed
    // before them. The object and component pointers below belong to it.
    std::unique_ptr<Scene> scene;
    Clicker* clicker = nullptr;
    PresentEveryTenMin* scheduler = nullptr;
    GameObject* icon = nullptr;
    AnimationPlayer* iconPlayer = nullptr;
    PresentClick* iconScript = nullptr;
    GameObject* window = nullptr;
    AnimationPlayer* windowPlayer = nullptr;
    PresentMoneyBonus* present = nullptr;
    Label* amount = nullptr;
    GameObject* moneyEffect = nullptr;

    void SetUp() override {
        langDir = std::filesystem::temp_directory_path() /
                  ("purrflux_present_" + std::to_string(::getpid()) + "_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(langDir);
        WriteTextFileAtomically(langDir / "English.json", R"({"PF":" PF"})");
        table = std::make_unique<TranslationTable>(RuntimeLanguages(), langDir.string(), "", "English");
        // The score is static and would otherwise carry over from the test before.
        Clicker::glbScore = 0.0;
        Services services;
        services.translations = table.get();
        services.ads = &ads;
        scene = std::make_unique<Scene>(services);

        GameObject& core = scene->Create("Clicker");
        clicker = &core.AddComponent<Clicker>();
        clicker->enabled = false;  // no income tick: the test sets the income itself
        ADManager& adManager = core.AddComponent<ADManager>();
        GameObject& shop = scene->Create("DonatShop");
        donat = &shop.AddComponent<DonatShop>();
        adNotReady = &scene->Create("AdNotReady");
        adNotReady->SetActive(false);
        donat->adIsNotReadyWindw = adNotReady;
        // The ad manager needs both the shop, which holds the pending code, and the window set
        // further down, which holds the present to be paid.
        adManager.DonatShopObj = &shop;

        moneyEffect = &scene->Create("MoneyPlus");
        moneyEffect->SetActive(false);

        window = &scene->Create("PresentWindow");
        windowPlayer = &window->AddComponent<AnimationPlayer>();
        present = &window->AddComponent<PresentMoneyBonus>();
        AddClip(*windowPlayer, "PresentWinOpen", 0.3f);
        AddClip(*windowPlayer, "PresentWinClose", kCloseSeconds, "PresentBonusWinClose");
        // The name must equal the event name given to the closing clip above, since the two are
        // matched by string. The captured component sits on the same object as the player.
        windowPlayer->Bind("PresentBonusWinClose", [p = present] { p->PresentBonusWinClose(); });
        // A child of the window, so it is shown and hidden together with it.
        GameObject& label = scene->Create("PresentAmount", window);
        amount = &label.AddComponent<Label>();
        present->textBonusPresent = &label;
        present->mainclicker = &core;
        present->moneyObj = moneyEffect;
        present->donatShopObj = &shop;
        adManager.bonesPresentObj = window;
        // Hidden before the scene loads, so the first opening in a test is a real change from
        // inactive to active, which is what fills in the amount.
        window->SetActive(false);

        icon = &scene->Create("PresentIcon");
        iconPlayer = &icon->AddComponent<AnimationPlayer>();
        iconScript = &icon->AddComponent<PresentClick>();
        AddClip(*iconPlayer, "PresentAnimOpen", 0.4f, "StartAnimationIdle");
        AddClip(*iconPlayer, "PresentAnimIdle", 1.0f);
        AddClip(*iconPlayer, "PresentAnimClose", 0.3f, "PresentWindClose");
        iconPlayer->Bind("StartAnimationIdle", [c = iconScript] { c->StartAnimationIdle(); });
        iconPlayer->Bind("PresentWindClose", [c = iconScript] { c->PresentWindClose(); });
        iconScript->presentWindow = window;
        icon->SetActive(false);

        scheduler = &scene->Create("Presents").AddComponent<PresentEveryTenMin>();
        // Two fields share this name: the scheduler's presentWindow is the icon, while the icon's
        // presentWindow is the window itself.
        scheduler->presentWindow = icon;
        scene->Load();
        scene->Frame(kFrame);
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove_all(langDir);
    }
    void Run(double seconds) {
        // Adding up 1/60 gathers rounding error; the small margin stops a sum just short of the
        // target from costing an extra frame. Run(0.5) gives 30 frames, and a part of a frame
        // counts as a whole one.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) scene->Frame(kFrame);
    }
    // Takes an absolute scene time, so the frame run in SetUp is already accounted for. A time in
    // the past runs nothing.
    void RunTo(double gameTime) { Run(gameTime - scene->time()); }
    // Shows the icon directly instead of waiting for the scheduler, then goes through the real
    // tap. The frame between the two lets the icon's components run once before the click.
    void OpenWindow() {
        icon->SetActive(true);
        scene->Frame(kFrame);
        iconScript->ButtonPresentClick();
        scene->Frame(kFrame);
    }
};

TEST_F(PresentTest, TheIconComesEveryThreeMinutesAndNeverStacks) {
    // The period is 180 seconds of scene time, so the ticks checked here fall at 180, 360 and 540.
    RunTo(179.9);
    EXPECT_FALSE(icon->activeSelf());
    RunTo(180.05);
    ASSERT_TRUE(icon->activeSelf());
    EXPECT_EQ(iconPlayer->playCount("PresentAnimOpen"), 1);
    Run(0.5);
    EXPECT_EQ(iconPlayer->currentClip(), "PresentAnimIdle");

    // Still there at the next tick: left as it is, not opened anew.
    RunTo(360.05);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(iconPlayer->playCount("PresentAnimOpen"), 1);

    // Tapped: the window opens, the icon plays out and hides; the next tick brings it back.
    iconScript->ButtonPresentClick();
    EXPECT_TRUE(window->activeSelf());
    Run(0.4);
    EXPECT_FALSE(icon->activeSelf());
    // The tap at about 360 does not restart the period: the icon returns at 540, not 180 seconds
    // after it was hidden.
    RunTo(539.9);
    EXPECT_FALSE(icon->activeSelf());
    RunTo(540.05);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(iconPlayer->playCount("PresentAnimOpen"), 2);
}

// The amount is income * 300, so 10 per second gives 3000. The 600 replaces a zero income and is
// not a minimum, as 0.1875 per second gives 56. Doubling comes before rounding: 0.375 gives 112.5,
// which doubles to 225 and not to twice the 112 paid once.
struct AmountCase {
    const char* name;
    double income;
    const char* shown;  // the label, before the suffix arrives
    double once;
    double doubled;
};

TEST_F(PresentTest, FiveMinutesOfIncomeTakenToTheEvenWholeOnceOrDoubled) {
    const AmountCase cases[] = {
        {"NoIncome", 0.0, "600", 600, 1200},
        {"TenPerSecond", 10.0, "3,000", 3000, 6000},
        // 112.5 shows away from zero but pays to the even neighbour; doubled it is whole.
        {"HalfOnce", 0.375, "113", 112, 225},
        // 56.25 once; doubled 112.5, paid as 112.
        {"HalfDoubled", 0.1875, "56", 56, 112},
    };
    for (const auto& c : cases) {
        for (bool doubled : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (doubled ? " doubled" : " once"));
            Clicker::glbScore = 1000.0;
            clicker->finalRealAllCatsDps = c.income;
            // The suffix is kept once found, so it is dropped here to make each opening show the
            // number alone.
            present->localPF.reset();
            window->SetActive(true);
            EXPECT_EQ(amount->text, c.shown);
            // The income changing while the window is open does not change the present.
            clicker->finalRealAllCatsDps = c.income + 1000.0;
            // The income is now 1000 higher. Reading it again at payout would give 303,000 instead
            // of 3,000 in the second case.
            scene->Frame(kFrame);
            if (doubled)
                present->OnClickYesReal();
            else
                present->OnClickNo();
            // Starting from 1000 shows that the present is added to the score and does not replace
            // it.
            EXPECT_EQ(Clicker::glbScore, 1000.0 + (doubled ? c.doubled : c.once));
            EXPECT_TRUE(moneyEffect->activeSelf());
            EXPECT_EQ(windowPlayer->currentClip(), "PresentWinClose");
            Run(kCloseSeconds + 0.05);
            EXPECT_FALSE(window->activeSelf());
            // Hidden again so that the next case proves its own payout turned the effect on.
            moneyEffect->SetActive(false);
        }
    }
}

TEST_F(PresentTest, OneChoicePerOpeningEvenWhileTheWindowCloses) {
    OpenWindow();
    ASSERT_TRUE(window->activeSelf());
    // The first call settles the choice. The income is zero, so the present is worth 600, and the
    // three calls after it must add nothing although the window is still active.
    present->OnClickNo();
    present->OnClickNo();
    present->OnClickYesReal();  // a video finishing late for this present
    present->OnClickYes();
    EXPECT_EQ(Clicker::glbScore, 600.0);
    Run(kCloseSeconds + 0.05);
    ASSERT_FALSE(window->activeSelf());
    // With the window gone a finished video pays nothing either.
    present->OnClickYesReal();
    EXPECT_EQ(Clicker::glbScore, 600.0);

    // The next present is a new choice.
    OpenWindow();
    // Called directly, as if the video had been watched. It pays 2 * 600, and the single choice
    // after it is ignored, leaving 1800.
    present->OnClickYesReal();
    present->OnClickNo();
    EXPECT_EQ(Clicker::glbScore, 600.0 + 1200.0);
}

TEST_F(PresentTest, TheSuffixArrivesAtTheFirstFrameAndIsKeptForLaterOpenings) {
    clicker->finalRealAllCatsDps = 10.0;
    window->SetActive(true);
    EXPECT_EQ(amount->text, "3,000");
    scene->Frame(kFrame);
    EXPECT_EQ(amount->text, "3,000 PF");
    present->OnClickNo();
    Run(kCloseSeconds + 0.05);
    clicker->finalRealAllCatsDps = 20.0;
    // No frame runs before the check, so the suffix must come from the value kept since the first
    // opening.
    window->SetActive(true);
    EXPECT_EQ(amount->text, "6,000 PF");
}

TEST_F(PresentTest, DoublingIsAskedOfARewardedVideoAndPaidWhenItHasBeenWatched) {
    clicker->finalRealAllCatsDps = 10.0;
    Clicker::glbScore = 0.0;
    OpenWindow();
    present->OnClickYes();
    // The code 4 marks the present as the offer waiting for a video. Asking pays nothing; the
    // finished video pays 2 * 3000 and sets the code back to 0.
    EXPECT_EQ(donat->typeOfAds, 4);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_TRUE(window->activeSelf());  // open under the video
    ads.Ends("rewardedVideo", ShowResult::Finished);
    EXPECT_EQ(Clicker::glbScore, 6000.0);
    EXPECT_EQ(donat->typeOfAds, 0);
    EXPECT_TRUE(moneyEffect->activeSelf());
    Run(kCloseSeconds + 0.05);
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(PresentTest, NoVideoOpensTheAdNotReadyWindowAndALateOneNeverPaysATakenPresent) {
    clicker->finalRealAllCatsDps = 10.0;
    Clicker::glbScore = 0.0;
    ads.ready = false;
    OpenWindow();
    present->OnClickYes();
    EXPECT_TRUE(adNotReady->activeSelf());
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(Clicker::glbScore, 0.0);
    EXPECT_EQ(donat->typeOfAds, 4);  // still pending
    // Taking the single amount settles the present but leaves the code in the shop. What stops a
    // second payout is the present's own one-choice rule; without it the score would reach 3000 +
    // 6000.
    present->OnClickNo();
    EXPECT_EQ(Clicker::glbScore, 3000.0);
    // The next video to finish (an interstitial, say) finds the code still pending.
    ads.Ends("video", ShowResult::Finished);
    EXPECT_EQ(Clicker::glbScore, 3000.0);
    // The finished video uses up the code even though it paid nothing, so it cannot act on a later
    // present.
    EXPECT_EQ(donat->typeOfAds, 0);
}

}  // namespace
