// The desktop stand-in for the advertising service, in each of its modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/LocalAdService.h"

namespace {

// Writes down what it hears, one line a report.
struct Recorder : AdListener {
    std::vector<std::string> heard;
    void OnAdReady(const std::string& id) override { heard.push_back("ready " + id); }
    void OnAdError(const std::string&) override { heard.push_back("error"); }
    void OnAdStart(const std::string& id) override { heard.push_back("start " + id); }
    void OnAdFinish(const std::string& id, ShowResult r) override {
        // The table is indexed by the numeric value of ShowResult, so its order must follow the
        // enum: 0 failed, 1 skipped, 2 finished. A reordered enum would put the wrong word in each
        // expected list below.
        static const char* names[] = {"failed", "skipped", "finished"};
        heard.push_back(std::string(names[static_cast<int>(r)]) + " " + id);
    }
};

// Keeps the calls to the screen apart from the reports to the listener, so a test can check that a
// failed show opened no video at all.
struct FakeScreen : LocalAdScreen {
    std::vector<std::string> calls;
    void ShowVideo(const std::string& id) override { calls.push_back("show " + id); }
    void HideVideo() override { calls.push_back("hide"); }
};

constexpr double kFrame = 1.0 / 60;

// Runs the service frame by frame for the given time, rounded up to whole frames: 0.5 s gives 30
// calls. The small tolerance absorbs the rounding in the summed steps; without it a sum that lands
// just below the target would add a frame, and the tests that stop one frame before the end of a
// video would fail.
void Advance(LocalAdService& ads, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) ads.DeliverPending(kFrame);
}

struct Fixture {
    // The body runs once all three members exist, so the addresses it hands over belong to
    // constructed objects. The listener is registered before Initialize, so it is there for the
    // first ready reports, and it stands ahead of any listener a test adds later.
    explicit Fixture(LocalAdService::Mode mode) : ads(mode) {
        ads.AddListener(&listener);
        ads.AttachScreen(&screen);
        ads.Initialize("3841207", false);
    }
    LocalAdService ads;
    Recorder listener;
    FakeScreen screen;
};

}  // namespace

TEST(LocalAdServiceTest, ModesByName) {
    EXPECT_EQ(LocalAdService::ModeNamed("ready"), LocalAdService::Mode::Ready);
    EXPECT_EQ(LocalAdService::ModeNamed("none"), LocalAdService::Mode::None);
    EXPECT_EQ(LocalAdService::ModeNamed("fail"), LocalAdService::Mode::Fail);
    EXPECT_EQ(LocalAdService::ModeNamed("skip"), LocalAdService::Mode::Skip);
    // Names are matched with their case, and an unknown one gives no mode rather than falling back
    // to a default.
    EXPECT_EQ(LocalAdService::ModeNamed("Ready"), std::nullopt);
}

TEST(LocalAdServiceTest, ReadyModeLoadsShowsCountsDownAndLoadsAgain) {
    Fixture f(LocalAdService::Mode::Ready);
    EXPECT_FALSE(f.ads.IsReady("rewardedVideo"));
    // One frame more than the load time, so that rounding in the summed steps cannot leave the
    // load just short of done.
    Advance(f.ads, LocalAdService::kLoadSeconds + kFrame);
    EXPECT_TRUE(f.ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(f.ads.IsReady("video"));
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready rewardedVideo", "ready video"}));
    // A second initialisation, as the interstitial gives, changes nothing.
    f.ads.Initialize("3841207", false);
    // A load started afresh would make the placement unready here. Ready reports queued by the
    // second call would also show up after the next DeliverPending, where only the start is
    // expected.
    EXPECT_TRUE(f.ads.IsReady("rewardedVideo"));

    f.listener.heard.clear();
    f.ads.Show("rewardedVideo");
    EXPECT_TRUE(f.ads.showing());
    EXPECT_EQ(f.screen.calls, (std::vector<std::string>{"show rewardedVideo"}));
    EXPECT_TRUE(f.listener.heard.empty());  // reports wait for the frame
    // Showing uses up the placement at once, before any frame is delivered, and leaves the other
    // placement alone.
    EXPECT_FALSE(f.ads.IsReady("rewardedVideo"));
    EXPECT_TRUE(f.ads.IsReady("video"));
    f.ads.DeliverPending(kFrame);
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"start rewardedVideo"}));
    // The frame that delivers the start already counts as playing time, so one frame is gone from
    // the countdown.
    EXPECT_NEAR(f.ads.secondsLeft(), LocalAdService::kVideoSeconds - kFrame, 1e-9);

    f.ads.Show("video");  // one video at a time
    // One frame has been played above, so this leaves exactly one: 1 + (n - 2) = n - 1 of n
    // frames. The video must still be showing here and end on the next frame.
    Advance(f.ads, LocalAdService::kVideoSeconds - 2 * kFrame);
    EXPECT_TRUE(f.ads.showing());
    Advance(f.ads, kFrame);
    EXPECT_FALSE(f.ads.showing());
    EXPECT_EQ(f.screen.calls, (std::vector<std::string>{"show rewardedVideo", "hide"}));
    // The refused second show adds a bare error, with no failed result for "video", and does not
    // disturb the one playing. Loading takes less time than the video, so the ready report comes
    // before the finish.
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"start rewardedVideo", "error", "ready rewardedVideo",
                                                          "finished rewardedVideo"}));
    // The placement loaded again while it played.
    EXPECT_TRUE(f.ads.IsReady("rewardedVideo"));
}

TEST(LocalAdServiceTest, TheSkipControlEndsTheVideoSkipped) {
    Fixture f(LocalAdService::Mode::Ready);
    Advance(f.ads, LocalAdService::kLoadSeconds + kFrame);
    f.listener.heard.clear();
    f.ads.Show("video");
    Advance(f.ads, 0.5);  // less than the placement takes to load again
    // Skip closes the show at once, but its result is queued like the other reports and is heard
    // only at the next DeliverPending.
    f.ads.Skip();
    EXPECT_FALSE(f.ads.showing());
    f.ads.DeliverPending(kFrame);
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"start video", "skipped video"}));
    f.ads.Skip();  // nothing is showing: nothing more is reported
    Advance(f.ads, 0.2);
    // The placement may or may not have loaded again by now, so its ready report is taken out
    // before counting. The two entries left are the start and the single skip.
    std::erase(f.listener.heard, "ready video");
    EXPECT_EQ(f.listener.heard.size(), 2u);
}

TEST(LocalAdServiceTest, EachModeReportsItsResult) {
    struct Case {
        const char* name;
        LocalAdService::Mode mode;
        bool ready;
        // Ready reports are left out of this list, because the test erases them before comparing.
        std::vector<std::string> afterShow;  // once the show is over
        std::vector<std::string> screen;
    };
    // None and Fail give the same reports and never reach the screen; they differ only in whether
    // the placement claims to be ready beforehand.
    const Case cases[] = {
        {"ready",
         LocalAdService::Mode::Ready,
         true,
         {"start rewardedVideo", "finished rewardedVideo"},
         {"show rewardedVideo", "hide"}},
        {"none", LocalAdService::Mode::None, false, {"error", "failed rewardedVideo"}, {}},
        {"fail", LocalAdService::Mode::Fail, true, {"error", "failed rewardedVideo"}, {}},
        {"skip",
         LocalAdService::Mode::Skip,
         true,
         {"start rewardedVideo", "skipped rewardedVideo"},
         {"show rewardedVideo", "hide"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.mode);
        // Long enough that an unready placement is the result of the mode and not of a load still
        // under way.
        Advance(f.ads, 30.0);
        EXPECT_EQ(f.ads.IsReady("rewardedVideo"), c.ready);
        EXPECT_EQ(f.ads.IsReady("video"), c.ready);
        f.listener.heard.clear();
        f.ads.Show("rewardedVideo");
        Advance(f.ads, LocalAdService::kVideoSeconds + 0.1);
        // Where the video plays, the placement loads again meanwhile. Only its own ready report is
        // erased, so an unexpected one for "video" would still fail the comparison.
        std::erase(f.listener.heard, "ready rewardedVideo");
        EXPECT_EQ(f.listener.heard, c.afterShow);
        EXPECT_EQ(f.screen.calls, c.screen);
    }
}

TEST(LocalAdServiceTest, NothingIsReadyBeforeInitialisation) {
    LocalAdService ads(LocalAdService::Mode::Ready);
    // Time passes without Initialize, so no load may begin. An unknown placement is likewise
    // answered with false.
    Advance(ads, 5.0);
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    EXPECT_FALSE(ads.IsReady("someOtherPlacement"));
}

// A listener hears nothing once removed, also when it removes itself or another while
// hearing a report; a detached screen takes its show and its undelivered reports with it.
TEST(LocalAdServiceTest, RemovedListenersAndDetachedScreensHearNothing) {
    Fixture f(LocalAdService::Mode::Ready);
    Recorder second;
    // Changes the list of listeners from inside a report, which the service has to survive while
    // it is still going through that list.
    struct Remover : Recorder {
        LocalAdService* ads = nullptr;
        AdListener* other = nullptr;
        void OnAdStart(const std::string& id) override {
            // Records the start before leaving, so the test can see that this was the last report
            // it heard.
            Recorder::OnAdStart(id);
            ads->RemoveListener(other);
            ads->RemoveListener(this);
        }
    } remover;
    remover.ads = &f.ads;
    remover.other = &second;
    // The order matters: the remover must hear the start before the second listener does, or the
    // second would have it recorded before being removed. The fixture's own listener comes first,
    // stays registered and hears the video to its end.
    f.ads.AddListener(&remover);
    f.ads.AddListener(&second);
    Advance(f.ads, LocalAdService::kLoadSeconds + kFrame);
    f.ads.Show("rewardedVideo");
    Advance(f.ads, LocalAdService::kVideoSeconds + 0.1);
    EXPECT_EQ(remover.heard.back(), "start rewardedVideo");
    EXPECT_EQ(second.heard.back(), "ready video");  // removed before it heard the start
    EXPECT_EQ(f.listener.heard.back(), "finished rewardedVideo");

    f.listener.heard.clear();
    f.ads.Show("video");
    f.ads.DetachScreen(&f.screen);
    EXPECT_FALSE(f.ads.showing());
    Advance(f.ads, LocalAdService::kVideoSeconds + 0.1);
    // The start queued by Show was dropped with the screen, and no result follows for the lost
    // video. Loading belongs to the service and not to the screen, so the placement still becomes
    // ready again.
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready video"}));

    // A new screen replaces the old one the same way.
    FakeScreen next;
    // The wait above has loaded "video" again, so this show really begins and there is something
    // for the replacement to end.
    f.ads.AttachScreen(&f.screen);
    f.ads.Show("video");
    f.ads.AttachScreen(&next);
    EXPECT_FALSE(f.ads.showing());
}
