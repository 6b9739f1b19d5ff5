// The real purrflux program, headless, played as a player would: buy a cat, watch a video
// for the pot and take it, watch one for the boost, quit; come back three hours later (by
// the clock given on the command line), watch a video to double the offline bonus.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "persistence/SaveTestSupport.h"
#include "persistence/SaveToFile.h"
#include "platform/TextFile.h"
#include "support/Program.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

SaveToFile Saved(const ScratchDirectory& dir) {
    const auto text = ReadTextFile(dir / "Save.json");
    if (!text) throw std::runtime_error("no save");
    SaveReadResult r = SaveFromJson(*text);
    if (!r.record) throw std::runtime_error(r.error);
    return *r.record;
}

// A new player's tutorial first (eight taps on it); then forty taps pay 40; the first cat
// costs 20 and earns 1 a second.
std::string FirstSession() {
    std::string s;
    for (int i = 0; i < 8; ++i) s += "click Tutorial\n";
    for (int i = 0; i < 40; ++i) s += "click BigButton\n";
    s += "click MenuCats\nwait 0.7\nclick ShopList/0\nwait 0.4\nclick BuyButton\n"
         "click MenuBonus\nwait 1\n"
         "click PotOfferButton\nwait 5.2\nprint PotAmount\nclick PotTakeButton\nwait 0.5\n"
         "click BoostOfferButton\nwait 5.2\nprint BoostOfferCaption\nquit\n";
    return s;
}

// The offline-bonus window writes its amount when it starts, in the first frame.
const char* const kSecondSession =
    "frames 1\nprint OfflineAmount\nwait 1\nclick OfflineDouble\nwait 5.2\nprint BoostTimeLabel\nprint "
    "IncomeLabel\nquit\n";

}  // namespace

TEST(RewardsPlay, PotAndBoostByVideoThenTheOfflineBonusDoubledThreeHoursLater) {
    ScratchDirectory dir;
    WriteTextFileAtomically(dir / "first.txt", FirstSession());
    WriteTextFileAtomically(dir / "second.txt", kSecondSession);

    ProgramOutcome run = RunProgram(
        {"--headless", "--data-dir", dir.path(), "--clock", "2026-03-01T10:00:00", "--script", dir / "first.txt"},
        dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> out = Lines(run.out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], "Bag of PF contains 280 PF");
    EXPECT_EQ(out[1].substr(0, 6), "01:59:");
    const SaveToFile first = Saved(dir);
    EXPECT_EQ(first.levelCat[0], 1);
    EXPECT_EQ(first.unlockAllCatCount, 1);
    // 40 taps - 20 for the cat + 280 from the pot + about 12 s of income, doubled for the last 5.
    EXPECT_GT(first.glbScore, 300.0);
    EXPECT_LT(first.glbScore, 330.0);
    EXPECT_GT(first.cooldownFelineGraceGeneral, 7190);
    EXPECT_GT(first.cooldownPFPotGeneral, 400);
    EXPECT_EQ(first.date, (std::array<int, 5>{2026, 3, 1, 10, 0}));

    run = RunProgram(
        {"--headless", "--data-dir", dir.path(), "--clock", "2026-03-01T13:00:00", "--script", dir / "second.txt"},
        dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    out = Lines(run.out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], "7,200 PF");             // three hours away pays two, of the undoubled income
    EXPECT_EQ(out[1].substr(0, 6), "01:59:");  // the boost went on where it stopped
    EXPECT_EQ(out[2], "PF per sec: +2");
    const SaveToFile second = Saved(dir);
    // Doubled: 14,400 on top, and a few seconds of doubled income.
    EXPECT_GT(second.glbScore, first.glbScore + 14400.0);
    EXPECT_LT(second.glbScore, first.glbScore + 14400.0 + 20.0);
    EXPECT_LT(second.cooldownFelineGraceGeneral, first.cooldownFelineGraceGeneral);
    EXPECT_GT(second.cooldownFelineGraceGeneral, first.cooldownFelineGraceGeneral - 10);
    EXPECT_EQ(second.date, (std::array<int, 5>{2026, 3, 1, 13, 0}));
}
