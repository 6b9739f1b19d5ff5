// The real purrflux program, headless: a hand-written save an hour old is loaded, played for
// a few seconds and saved again on quit, in either store.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/SaveLoad.h"
#include "persistence/SaveTestSupport.h"
#include "persistence/SqliteKeyValueStore.h"
#include "platform/TextFile.h"
#include "support/Program.h"

namespace {

// Cats 1 to 3 owned, cat 2 with its first upgrade; the members this text leaves out keep
// their defaults.
const std::array<int, 16> kLevels = {10, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::array<int, 16> kFirst = {1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const char* const kHandWritten =
    R"({"glbScore":5000.25,"allClicks":42,"dpsPerClickMain":1.0,)"
    R"("levelCat":[10,5,2,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("firstBonus":[1,2,1,1,1,1,1,1,1,1,1,1,1,1,1,1],)"
    R"("secondBonus":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],)"
    R"("thirdBonus":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],)"
    R"("fourBonus":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)"
    R"("costCat":[50,600,3000,26000,280000,3000000,32000000,340000000,3600000000,38000000000,)"
    R"(420000000000,4600000000000,50000000000000,550000000000000,6e15,7e16],)"
    R"("needTapsFor2Button":77,"getAchiev3":0,"date":[2026,3,1,9,0]})";
const double kBalance = 5000.25;

// The first frame runs before the script, then 2 s and 1.5 s of frames at 1/60 s: 211 frames.
// The income tick pays once in the first frame (when the economy core starts) and then every
// sixth frame.
const char* const kScript = "wait 2\nwait 1.5\nquit\n";
const int kIncomeSteps = 1 + (211 - 1) / 6;

// The cats' output per second from the authored numbers, as the economy core works it out.
double AuthoredIncome() {
    const nlohmann::json cats = ParseJsonFile(std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/cats.json");
    double total = 0.0;
    for (size_t i = 0; i < 16; ++i) {
        // No second or third upgrade is bought: their factors are 1.
        const double v = cats.at("cats").at(i).at("dpsCat").get<double>() * kFirst[i];
        total += v * kLevels[i];
    }
    return total;
}

struct Store {
    const char* name;
    void (*put)(const ScratchDirectory&, const std::string&);
    std::optional<std::string> (*get)(const ScratchDirectory&);
};

const Store kStores[] = {
    {"file", [](const ScratchDirectory& d, const std::string& t) { WriteTextFileAtomically(d / "Save.json", t); },
     [](const ScratchDirectory& d) { return ReadTextFile(d / "Save.json"); }},
    {"kv",
     [](const ScratchDirectory& d, const std::string& t) {
         SqliteKeyValueStore(d / SaveLoad::kDatabaseName).SetString("SV", t);
     },
     [](const ScratchDirectory& d) { return SqliteKeyValueStore(d / SaveLoad::kDatabaseName).GetString("SV"); }},
};

TEST(PersistenceScene, AnHourOldSaveEarnsTheAuthoredIncomeAndIsSavedWithTheNewDate) {
    const double income = AuthoredIncome();
    ASSERT_GT(income, 0.0);
    // The balance grows by the income tick alone; the offline amount (an hour of income)
    // waits for the offline-bonus window and is not in it.
    double expected = kBalance;
    for (int i = 0; i < kIncomeSteps; ++i) expected = income / 10.0 + expected;

    for (const Store& store : kStores) {
        SCOPED_TRACE(store.name);
        ScratchDirectory dir;
        store.put(dir, kHandWritten);
        WriteTextFileAtomically(dir / "script.txt", kScript);
        const ProgramOutcome run = RunProgram({"--headless", "--data-dir", dir.path(), "--store", store.name, "--clock",
                                               "2026-03-01T10:00:00", "--script", dir / "script.txt"},
                                              dir.path());
        const std::string& err = run.err;
        ASSERT_EQ(run.status, 0) << err;
        EXPECT_EQ(err.find("saved game"), std::string::npos) << err;

        const auto text = store.get(dir);
        ASSERT_TRUE(text);
        const SaveReadResult saved = SaveFromJson(*text);
        ASSERT_TRUE(saved.record) << saved.error;
        EXPECT_EQ(saved.record->glbScore, expected) << "income " << income << " x " << kIncomeSteps << " steps";
        EXPECT_EQ(saved.record->date, (std::array<int, 5>{2026, 3, 1, 10, 0}));
        EXPECT_EQ(saved.record->levelCat, std::vector<int>(kLevels.begin(), kLevels.end()));
        EXPECT_EQ(saved.record->firstBonus, std::vector<int>(kFirst.begin(), kFirst.end()));
        EXPECT_EQ(saved.record->costCat[0], 50.0);
        EXPECT_EQ(saved.record->allClicks, 42);
        // The catnip and achievement fields come back as loaded, a member the text leaves
        // out (getAchiev46) with the record's default.
        EXPECT_EQ(saved.record->needTapsFor2Button, 77);
        EXPECT_EQ(saved.record->getAchiev3, 0);
        EXPECT_EQ(saved.record->getAchiev46, 1);
        // The load kept the text it read as the backup.
        if (std::string(store.name) == "file") {
            EXPECT_EQ(ReadTextFile(dir / "Save.json.bak"), kHandWritten);
        }
    }
}

}  // namespace
