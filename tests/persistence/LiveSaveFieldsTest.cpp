#include <gtest/gtest.h>

#include "achievements/RealAchievHolder.h"
#include "catnip/AhievButtons.h"
#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/LiveSaveFields.h"
#include "persistence/SaveTestSupport.h"
#include "platform/Scene.h"
#include "rewards/DonatShop.h"
#include "rewards/PresentEveryTenMin.h"
#include "shell/TutorialMain.h"
#include "support/Roster.h"

namespace {

// Every component the saved fields live in, on a screen that is never loaded: the table
// copies fields and runs nothing.
struct LiveSaveFieldsTest : ::testing::Test {
    Scene scene{Services{}};
    TestRoster roster{scene};
    LiveComponents live;

    LiveSaveFieldsTest() {
        live.presents = &scene.Create("Presents").AddComponent<PresentEveryTenMin>();
        live.tutorial = &scene.Create("Tutorial").AddComponent<TutorialMain>();
        live.clicker = &scene.Create("Clicker").AddComponent<Clicker>();
        live.cats = roster.cats;
        live.ladder = &scene.Create("CatnipPanel").AddComponent<AhievButtons>();
        live.achievements = &scene.Create("Achievements").AddComponent<RealAchievHolder>();
        live.bonusShop = &scene.Create("BonusShop").AddComponent<DonatShop>();
    }
    ~LiveSaveFieldsTest() override { Clicker::glbScore = 0.0; }
};

// A field left out of the table, or two fields sharing one member, comes back wrong.
TEST_F(LiveSaveFieldsTest, EveryFieldButTheDateReachesItsComponentAndComesBack) {
    const SaveToFile played = DistinctRecord(3);
    CopyRecordIntoGame(played, live);
    SaveToFile collected;
    CopyGameIntoRecord(live, collected);
    SaveToFile expected = played;
    expected.date = collected.date;  // the saving step dates the record itself
    EXPECT_EQ(collected, expected);
    EXPECT_EQ(collected.date, (std::array<int, 5>{}));
}

TEST_F(LiveSaveFieldsTest, AComponentMissingFromTheScreenLeavesItsFieldsInTheRecord) {
    const SaveToFile played = DistinctRecord(5);
    SaveToFile record = played;
    CopyGameIntoRecord(LiveComponents{}, record);
    EXPECT_EQ(record, played);

    // A cat missing from the screen keeps its saved element, or the values of a cat never
    // bought when the record had no cat data yet.
    live.cats[2] = nullptr;
    CopyGameIntoRecord(live, record);
    EXPECT_EQ(record.levelCat[2], played.levelCat[2]);
    EXPECT_EQ(record.costCat[2], played.costCat[2]);
    SaveToFile fresh;
    CopyGameIntoRecord(live, fresh);
    EXPECT_EQ(fresh.levelCat[2], 0);
    EXPECT_EQ(fresh.firstBonus[2], 1);
    EXPECT_EQ(fresh.secondBonus[2], 1);
    EXPECT_EQ(fresh.thirdBonus[2], 1);
    EXPECT_EQ(fresh.fourBonus[2], 0);
    EXPECT_EQ(fresh.costCat[2], 0.0);
    EXPECT_EQ(fresh.levelCat.size(), 16u);
}

}  // namespace
