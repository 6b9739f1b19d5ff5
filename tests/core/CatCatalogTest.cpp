/*
 * Checks the cat catalogue loader from both sides: the shipped file must load with its sixteen
 * cats in order and balanced numbers, and damaged copies must be refused with a message that
 * points at the fault. The good document is parsed once, copied, spoiled in memory, written to a
 * temporary directory and loaded through a helper that turns the exception into text. The path is
 * part of what is compared, so the message has to name the very file that was loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/CatCatalog.h"
#include "platform/ContentError.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kRealCatalogue = std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/cats.json";

// Turns the outcome into text that can be searched. A successful load gives a marker with no path
// in it, so the caller's search fails and prints it; an exception of another type passes through
// and fails the test.
std::string LoadError(const std::string& path) {
    try {
        LoadCatCatalog(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(loaded)";
}

class CatCatalogFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps tests of this fixture apart when separate processes run them at the
        // same time.
        dir_ = fs::temp_directory_path() /
               ("purrflux_cats_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& text) {
        const std::string path = (dir_ / "cats.json").string();
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the loader opens the file. The name is fixed, so a second call replaces the first
        // file.
        std::ofstream(path) << text;
        return path;
    }
    fs::path dir_;
};

TEST_F(CatCatalogFiles, RealCatalogueLoadsWithTheRosterInOrder) {
    const CatCatalog cats = LoadCatCatalog(kRealCatalogue);
    const char* ids[] = {"biscuit", "mochi",  "pepper",  "noodle", "ginger", "pumpkin", "misty",  "tofu",
                         "clover",  "marble", "saffron", "shadow", "pixel",  "comet",   "nebula", "aurora"};
    for (int i = 0; i < 16; ++i) {
        char nn[3];
        std::snprintf(nn, sizeof nn, "%02d", i + 1);
        const CatEntry& c = cats[i];
        EXPECT_EQ(c.id, ids[i]);
        EXPECT_EQ(c.sprite, std::string("cat_") + nn + "_window.svg");
        EXPECT_EQ(c.spritePortrait, std::string("cat_") + nn + "_portrait.svg");
        EXPECT_EQ(c.CatWalkPic, std::string("cat_") + nn + "_walk.svg");
        EXPECT_EQ(c.secretPicture, std::string("cat_") + nn + "_secret.svg");
        // The curve the shop relies on: bigger steps, gentle multipliers, all buyable.
        EXPECT_GE(c.costMultipler, 1.07) << c.id;
        EXPECT_LE(c.costMultipler, 1.2) << c.id;
        EXPECT_GE(c.thirdBonusNeed, 20) << c.id;
        EXPECT_GT(c.fourBonusNeed, c.thirdBonusNeed) << c.id;
        EXPECT_LT(c.firstBonusCost, c.secondBonusCost) << c.id;
        EXPECT_LT(c.secondBonusCost, c.thirdBonusCost) << c.id;
        EXPECT_LT(c.thirdBonusCost, c.fourBonusCost) << c.id;
        EXPECT_LT(c.fourBonusCost, 1e19) << c.id;
        // A walk across the 7.2-unit screen takes about 4 to 8 seconds.
        EXPECT_GE(7.2f / c.speedWalkerCat, 4.0f) << c.id;
        // Together the two bounds keep the speed between about 0.9 (7.2 / 8) and 1.8 (7.2 / 4)
        // units a second.
        EXPECT_LE(7.2f / c.speedWalkerCat, 8.0f) << c.id;
        if (i > 0) {
            // These two ratios alone do not make the payback longer: a price seven times higher
            // with an output eight times higher passes both, yet pays back sooner. Hence the third
            // check.
            EXPECT_GT(cats[i].costCat / cats[i - 1].costCat, 6.5) << c.id;
            EXPECT_GT(cats[i].dpsCat / cats[i - 1].dpsCat, 3.5) << c.id;
            // Each cat takes longer than the one before to pay for itself.
            EXPECT_GT(cats[i].costCat / cats[i].dpsCat, cats[i - 1].costCat / cats[i - 1].dpsCat) << c.id;
        }
    }
    EXPECT_GE(cats[0].costCat, 15.0);  // affordable within the first minute of tapping
    EXPECT_LE(cats[0].costCat, 25.0);
}

struct BadFile {
    const char* what;
    std::function<void(json&)> spoil;  // applied to the real catalogue
    const char* expected;              // part of the message, after the file name
};

TEST_F(CatCatalogFiles, EveryFaultNamesTheFileAndTheField) {
    const json good = ParseJsonFile(kRealCatalogue);
    // Each case puts in one fault, so there is no question which one should be reported. The
    // misspelt field is added beside costMultipler, the spelling the loader knows, so nothing is
    // missing and the unknown key is the fault.
    const BadFile cases[] = {
        {"top level not an object", [](json& d) { d = json::array(); }, "cats: missing"},
        {"cats not an array", [](json& d) { d["cats"] = 3; }, "cats: expected an array of exactly 16"},
        {"fifteen cats", [](json& d) { d["cats"].erase(15); }, "cats: expected an array of exactly 16 cats, found 15"},
        {"a cat not an object", [](json& d) { d["cats"][7] = "tofu"; }, "cats[7]: expected an object"},
        {"field missing", [](json& d) { d["cats"][3].erase("costCat"); }, "cats[3].costCat: missing"},
        {"field of the wrong type", [](json& d) { d["cats"][3]["costCat"] = "26000"; },
         "cats[3].costCat: expected a positive number"},
        {"non-positive price", [](json& d) { d["cats"][3]["costCat"] = 0; },
         "cats[3].costCat: expected a positive number"},
        {"negative output", [](json& d) { d["cats"][0]["dpsCat"] = -1; }, "cats[0].dpsCat: expected a positive number"},
        {"price above the ceiling", [](json& d) { d["cats"][15]["fourBonusCost"] = 2e19; },
         "cats[15].fourBonusCost: must be at most 1e19"},
        {"multiplier of 1", [](json& d) { d["cats"][5]["costMultipler"] = 1.0; },
         "cats[5].costMultipler: expected a number above 1"},
        {"negative unlock level", [](json& d) { d["cats"][2]["thirdBonusNeed"] = -1; },
         "cats[2].thirdBonusNeed: expected a whole level of 0 or more"},
        {"fractional unlock level", [](json& d) { d["cats"][2]["fourBonusNeed"] = 7.5; },
         "cats[2].fourBonusNeed: expected a whole level"},
        {"huge unlock level", [](json& d) { d["cats"][2]["fourBonusNeed"] = 5000000000LL; },
         "cats[2].fourBonusNeed: level too large"},
        {"zero speed", [](json& d) { d["cats"][9]["speedWalkerCat"] = 0; },
         "cats[9].speedWalkerCat: expected a positive speed"},
        {"picture outside the folder", [](json& d) { d["cats"][0]["sprite"] = "../../etc/passwd.svg"; },
         "cats[0].sprite: expected a plain file name"},
        {"picture not svg", [](json& d) { d["cats"][0]["CatWalkPic"] = "cat_01_walk.png"; },
         "cats[0].CatWalkPic: expected an .svg picture"},
        {"empty id", [](json& d) { d["cats"][4]["id"] = ""; }, "cats[4].id: expected a non-empty text"},
        {"id used twice", [](json& d) { d["cats"][1]["id"] = "biscuit"; }, "cats[1].id: \"biscuit\" is used twice"},
        {"misspelt field", [](json& d) { d["cats"][4]["costMultiplier"] = 1.1; },
         "cats[4].costMultiplier: unknown field"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case; otherwise the faults would pile up and an earlier one could
        // be reported instead.
        json doc = good;
        c.spoil(doc);
        const std::string path = Write(doc.dump(2));
        const std::string message = LoadError(path);
        EXPECT_NE(message.find(path + ": " + c.expected), std::string::npos) << c.what << ": " << message;
    }
}

TEST_F(CatCatalogFiles, MissingOrMalformedFileIsAContentError) {
    const std::string missing = (dir_ / "cats.json").string();
    // Nothing has been written yet in this test, so the path does not exist. The next check
    // creates a file at that same path, so the order matters.
    EXPECT_NE(LoadError(missing).find(missing), std::string::npos);
    EXPECT_NE(LoadError(Write("{\n  \"cats\": [\n    {\"id\": \"biscuit\",,}\n")).find("cats.json:3:"),
              std::string::npos);
}

}  // namespace
