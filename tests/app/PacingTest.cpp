// The month the cats are tuned for: the real game played by the simulator's players, each
// band of the pacing checked, every band missed named with what was found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/PacingReport.h"
#include "app/PlayerProfile.h"
#include "app/Simulator.h"
#include "persistence/SaveTestSupport.h"
#include "platform/TextFile.h"
#include "support/Program.h"

namespace {

const std::string kContent = PURRFLUX_SOURCE_CONTENT_DIR;
constexpr int kDays = 30;
// Days are counted from 1.0, so a thirty-day month runs from 1.0 to 31.0, and the stretch after
// the last milestone is measured up to that end.
constexpr double kEndOfTheMonth = 1.0 + kDays;  // day 30 ends at 31.0

// Each call plays in a scratch directory of its own, so the months of two players share no saved
// game. The record is returned by value and does not depend on that directory afterwards.
PacingRecord PlayAMonth(const std::string& player) {
    ScratchDirectory dir;
    SimulationSettings settings;
    settings.days = kDays;
    settings.contentDirectory = kContent;
    settings.dataDirectory = dir.path();
    settings.player = LoadPlayerProfile(PlayerProfilePath(player, kContent));
    return Simulate(settings);
}

// Days and seconds as a designer reads them: "day 14.58", "14.4 s".
std::string Number(double value) {
    // Two decimals are for reading only, as the bands compare the unrounded values. A gap of 1.501
    // days misses a limit of 1.5 and is still reported as "1.50".
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
// The text for a band is built before Check is called, whether the band is met or not, so a
// milestone that was not found has to be accepted here.
std::string Day(const Milestone* m) { return m ? "day " + Number(m->day) : "never"; }

// Picks the last achievement in the order of the record, without comparing days. The result points
// into the record, which must outlive it.
const Milestone* LastAchievement(const PacingRecord& r) {
    const Milestone* last = nullptr;
    for (const Milestone& m : r.milestones)
        if (m.event.starts_with("achievement ")) last = &m;
    // With 44 of 45 claimed the answer is null, so the band is missed instead of being judged by
    // the day of the 44th.
    return CountMilestones(r, "achievement") == 45 ? last : nullptr;
}

// Each band missed, with what was found.
class Bands {
public:
    // Collects misses instead of asserting, so one long simulation reports all its missed bands
    // together.
    void Check(bool met, const std::string& band, const std::string& found) {
        if (!met) missed_ += "\n  " + band + ": found " + found;
    }
    const std::string& missed() const { return missed_; }

private:
    std::string missed_;
};

TEST(Pacing, TheCommittedPlayersMonthMeetsItsBands) {
    const PacingRecord r = PlayAMonth("committed");
    Bands bands;
    const Milestone* first = FindMilestone(r, "cat 1");
    // The null test comes first and guards the reads after it; a cat never bought misses the band.
    bands.Check(first && first->playSeconds <= 30, "the first cat within 30 s of play",
                first ? Number(first->playSeconds) + " s" : "no cat");
    // Calling front() on an empty list is undefined, so a month without sessions counts as 0 cats,
    // which misses the band.
    const int firstSession = r.sessions.empty() ? 0 : r.sessions.front().cats;
    bands.Check(firstSession >= 3 && firstSession <= 6, "3 to 6 cats in the first session",
                std::to_string(firstSession));
    const Milestone* last = FindMilestone(r, "cat 16");
    // Days carry the time as a fraction, so the floor keeps the whole of the last day inside the
    // band: 16.9 is still day 16.
    bands.Check(last && std::floor(last->day) >= 12 && std::floor(last->day) <= 16, "cat 16 on day 12 to 16",
                Day(last));
    const Milestone* all = LastAchievement(r);
    bands.Check(all && std::floor(all->day) >= 25 && std::floor(all->day) <= 35,
                "all 45 achievements claimed on day 25 to 35",
                all ? Day(all) : std::to_string(CountMilestones(r, "achievement")) + " claimed");
    const Milestone* catnip = FindMilestone(r, "catnip 7");
    // Never reaching the row is a miss too, not only reaching it early.
    bands.Check(catnip && catnip->day >= 7, "catnip row 7 not before day 7", Day(catnip));
    const Milestone* cap = FindMilestone(r, "cap");
    // Here the opposite holds: a cap that was never reached is the good result.
    bands.Check(!cap || cap->day >= 30, "the balance not at 1e19 before day 30", Day(cap));
    const MilestoneGap gap = LongestGap(r, kEndOfTheMonth);
    // The small tolerance keeps a gap of exactly 1.5 days from failing through rounding in the
    // subtraction of days.
    bands.Check(gap.Days() <= 1.5 + 1e-9, "never more than 1.5 days without a milestone up to day 30",
                Number(gap.Days()) + " days, from day " + Number(gap.from) + " to day " + Number(gap.to));
    EXPECT_EQ(bands.missed(), "") << "bands missed:" << bands.missed();
}

TEST(Pacing, TheCasualPlayerSeesItsFirstCatSoonAndSomethingNewEveryThreeDays) {
    const PacingRecord r = PlayAMonth("casual");
    Bands bands;
    const Milestone* first = FindMilestone(r, "cat 1");
    bands.Check(first && first->playSeconds <= 60, "the first cat within 60 s of play",
                first ? Number(first->playSeconds) + " s" : "no cat");
    const MilestoneGap gap = LongestGap(r, kEndOfTheMonth);
    bands.Check(gap.Days() <= 3.0 + 1e-9, "a milestone at least every 3 days",
                Number(gap.Days()) + " days, from day " + Number(gap.from) + " to day " + Number(gap.to));
    EXPECT_EQ(bands.missed(), "") << "bands missed:" << bands.missed();
}

}  // namespace

namespace {

// The command: a short simulation writes its report and a bad player file is refused.
TEST(Pacing, TheSimulateCommandWritesItsReportAndRefusesABadPlayerFile) {
    ScratchDirectory dir;
    const ProgramOutcome run = RunProgram({"--simulate", "1", "--report", dir / "report"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("committed: 3 sessions a day (08:00, 14:00, 20:00) of 5 min"), std::string::npos) << run.out;
    const auto milestones = ReadTextFile(dir / "report/milestones.csv");
    ASSERT_TRUE(milestones);
    EXPECT_EQ(milestones->substr(0, milestones->find('\n')), "event,day,session,play_seconds");
    // The leading line break ties the match to the start of a row. The first session opens at
    // 08:00 on day 1, and 8 of 24 hours gives 1.33.
    EXPECT_NE(milestones->find("\ncat 1,1.33"), std::string::npos) << *milestones;
    const auto sessions = ReadTextFile(dir / "report/sessions.csv");
    ASSERT_TRUE(sessions);
    // One heading row, then one row for each of the three sessions of the single day.
    EXPECT_EQ(std::count(sessions->begin(), sessions->end(), '\n'), 1 + 3);
    const auto chart = ReadTextFile(dir / "report/pacing.svg");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->rfind("<svg", 0), 0u);

    // The tap rate of 99 is out of range as well, but the message has to name the missing
    // minutesPerSession.
    WriteTextFileAtomically(dir / "lazy.json", R"({"sessions": ["08:00"], "tapsPerSecond": 99})");
    const ProgramOutcome bad = RunProgram({"--simulate", "1", "--player", dir / "lazy.json"}, dir.path());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("lazy.json: minutesPerSession: missing"), std::string::npos) << bad.err;
}

}  // namespace
