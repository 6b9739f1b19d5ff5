/*
 * Checks when the player is asked for a rating and what each answer leaves behind. The scheduler
 * opens the window once, ten minutes into the scene; agreeing raises the scheduler's flag, opens
 * the store through the device service and ends with the window destroyed, while declining just
 * hides it. A flag that is already up when the screen loads removes the window straight away. Each
 * test calls Build itself, because the flag and the window's state have to be chosen before the
 * load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationPlayer.h"
#include "platform/Scene.h"
#include "rewards/PresentEveryTenMin.h"
#include "rewards/RateUsScript.h"
#include "rewards/RateUsWindow.h"
#include "rewards/StorePage.h"
#include "support/Clips.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kCloseSeconds = 0.3f;

// Notes the addresses it is asked to open and reports success, so no browser starts.
class RecordingDevice : public DeviceInfo {
public:
    std::vector<std::string> opened;
    std::string Language() const override { return "English"; }
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// The scheduler and the rating window with its clips; the consent flag is set before the
// screen loads, as the persistence component does.
struct RateUsWindowTest : ::testing::Test {
    // Kept across a second Build in the same test, so its list has to be emptied between passes.
    RecordingDevice device;
    std::unique_ptr<Scene> scene;
    PresentEveryTenMin* scheduler = nullptr;
    GameObject* window = nullptr;
    AnimationPlayer* player = nullptr;
    RateUsWindow* rate = nullptr;

    void Build(bool consentRestored, bool windowActiveAtLoad = false) {
        Services services;
        services.device = &device;
        scene = std::make_unique<Scene>(services);
        window = &scene->Create("RateWindow");
        player = &window->AddComponent<AnimationPlayer>();
        rate = &window->AddComponent<RateUsWindow>();
        AddClip(*player, "PresentWinOpen", 0.3f);
        AddClip(*player, "PresentWinClose", kCloseSeconds, "PresentBonusWinClose");
        player->Bind("PresentBonusWinClose", [r = rate] { r->PresentBonusWinClose(); });
        window->SetActive(windowActiveAtLoad);
        scheduler = &scene->Create("Presents").AddComponent<PresentEveryTenMin>();
        scheduler->rateUsWindow = window;
        // The field has the same name as its class. It leads from the window back to the
        // scheduler, whose flag a yes must raise.
        rate->PresentEveryTenMin = scheduler;
        scheduler->rateUsWasPressedYes = consentRestored;
        scene->Load();
        scene->Frame(kFrame);
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) scene->Frame(kFrame);
    }
    void RunTo(double gameTime) { Run(gameTime - scene->time()); }
    // Goes through the same functions as the store page itself, so the expected address is not
    // written out a second time. The lookup must have a result for this identifier.
    std::string StoreUrl() const { return *store_page::UrlFor(store_page::Identifier()); }
};

TEST_F(RateUsWindowTest, AskedTenMinutesAfterTheStartAndConsentOpensTheStoreAndEndsItForGood) {
    Build(false);
    RunTo(599.9);
    EXPECT_FALSE(window->activeSelf());
    RunTo(600.05);
    ASSERT_TRUE(window->activeSelf());
    EXPECT_EQ(player->playCount("PresentWinOpen"), 1);

    rate->OnClickYes();
    rate->OnClickYes();  // a second press while it closes opens the store no second time
    EXPECT_TRUE(scheduler->rateUsWasPressedYes);
    EXPECT_EQ(device.opened, std::vector<std::string>{StoreUrl()});
    Run(kCloseSeconds + 0.05);
    EXPECT_TRUE(window->destroyed());
    // Asked once per start only.
    RunTo(1300.0);
    EXPECT_EQ(device.opened.size(), 1u);
}

TEST_F(RateUsWindowTest, ADeclineOnlyClosesTheWindowAndLeavesTheFlagDown) {
    Build(false);
    RunTo(600.05);
    rate->OnClickNo();
    Run(kCloseSeconds + 0.05);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(window->destroyed());
    EXPECT_FALSE(scheduler->rateUsWasPressedYes);
    EXPECT_TRUE(device.opened.empty());
    RunTo(1300.0);
    EXPECT_FALSE(window->activeSelf());  // not again before the next start
}

TEST_F(RateUsWindowTest, ARestoredConsentRemovesTheWindowAtStartAndNothingIsAsked) {
    // The window must go whether or not it was showing, since a hidden object and an active one
    // may be started differently at load.
    for (bool activeAtLoad : {false, true}) {
        SCOPED_TRACE(activeAtLoad ? "window active at load" : "window hidden at load");
        device.opened.clear();
        Build(true, activeAtLoad);
        // A window that happened to be up while the screen loaded did not wipe the consent.
        EXPECT_TRUE(scheduler->rateUsWasPressedYes);
        EXPECT_TRUE(window->destroyed());
        // Beyond the 600 s at which the question would otherwise come.
        RunTo(700.0);
        EXPECT_TRUE(scheduler->rateUsWasPressedYes);
        EXPECT_TRUE(device.opened.empty());
    }
}

TEST_F(RateUsWindowTest, ARateButtonOpensTheStorePage) {
    Build(false);
    // Added after the load and without a scheduler: the button needs neither to reach the store.
    auto& button = scene->Create("RateButton").AddComponent<RateUsScript>();
    button.OnClickRateUs();
    EXPECT_EQ(device.opened, std::vector<std::string>{StoreUrl()});
}

}  // namespace
