/*
 * Checks how a table of translated strings picks its language, keeps a player's choice and reports
 * bad content. The fixture builds a throwaway content folder with an English and a German file,
 * and each test constructs tables over it with a device language and a settings path. The settings
 * file carries state from one table to the next within a test, so it is deleted wherever a first
 * run is wanted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "localization/Languages.h"
#include "platform/ContentError.h"
#include "platform/TranslationTable.h"

namespace fs = std::filesystem;

namespace {

struct TranslationTableTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("pf-lang-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name can repeat from run to run, so leftovers go first: an old language.txt
        // would outrank the device language.
        fs::remove_all(dir);
        fs::create_directories(dir / "lang");
        Write("lang/English.json", R"({"MoneyLocale": "Purrflux: ", "Only": "english"})");
        Write("lang/German.json", R"({"MoneyLocale": "Purrflux: "})");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // table reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    std::string Settings() const { return (dir / "language.txt").string(); }
    std::string Lang() const { return (dir / "lang").string(); }
};

TEST_F(TranslationTableTest, FirstRunTakesTheDeviceLanguageWhenItIsOneOfTheTen) {
    struct Case {
        const char* device;
        const char* expected;
    } cases[] = {{"German", "German"}, {"Japanese", "Japanese"}, {"Klingon", "English"}, {"Unknown", "English"}};
    for (const auto& c : cases) {
        fs::remove(Settings());
        TranslationTable table(RuntimeLanguages(), Lang(), Settings(), c.device);
        EXPECT_EQ(table.CurrentLanguage(), c.expected) << c.device;
    }
}

TEST_F(TranslationTableTest, ChosenLanguageIsKeptForTheNextRunAOneRunLanguageIsNot) {
    {
        TranslationTable table(RuntimeLanguages(), Lang(), Settings(), "English");
        const int before = table.revision();
        table.ChooseLanguage("German");
        EXPECT_GT(table.revision(), before);
        table.ChooseLanguage("Elvish");  // ignored
        EXPECT_EQ(table.CurrentLanguage(), "German");
        table.SetCurrentLanguage("Korean");  // this run only
        EXPECT_EQ(table.CurrentLanguage(), "Korean");
    }
    // With French as the device language, German can have come from the settings file alone;
    // Korean here would mean that SetCurrentLanguage had been stored.
    TranslationTable again(RuntimeLanguages(), Lang(), Settings(), "French");
    EXPECT_EQ(again.CurrentLanguage(), "German");
    fs::remove(Settings());
    {
        TranslationTable table(RuntimeLanguages(), Lang(), Settings(), "English");
        table.SetCurrentLanguage("Korean");
    }
    EXPECT_FALSE(fs::exists(Settings()));
    EXPECT_EQ(TranslationTable(RuntimeLanguages(), Lang(), Settings(), "French").CurrentLanguage(), "French");
}

TEST_F(TranslationTableTest, MissingKeyOrMissingLanguageFileIsAbsentNotACrash) {
    TranslationTable table(RuntimeLanguages(), Lang(), Settings(), "English");
    EXPECT_EQ(table.Lookup("Only"), "english");
    EXPECT_EQ(table.Lookup("Nope"), std::nullopt);
    EXPECT_EQ(table.Text("Nope"), "");
    // The switch succeeds without a file, and Lookup does not fall back to English, which does
    // have MoneyLocale.
    table.SetCurrentLanguage("Korean");  // no Korean.json in this fixture
    EXPECT_EQ(table.Lookup("MoneyLocale"), std::nullopt);
}

TEST_F(TranslationTableTest, BadFilesAreNamedWithTheLineOrKey) {
    Write("lang/German.json", "{\n  \"A\": \"x\",\n  \"B\": \n}\n");
    try {
        TranslationTable table(RuntimeLanguages(), Lang(), Settings(), "English");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("German.json:4"), std::string::npos) << e.what();
    }
    // Well-formed JSON, but a number is not accepted as a translation.
    Write("lang/German.json", R"({"A": 3})");
    EXPECT_THROW(TranslationTable(RuntimeLanguages(), Lang(), Settings(), "English"), ContentError);
    // A single missing language is tolerated, as with Korean above; a folder with no language file
    // left is an error.
    fs::remove(dir / "lang/German.json");
    fs::remove(dir / "lang/English.json");
    EXPECT_THROW(TranslationTable(RuntimeLanguages(), Lang(), Settings(), "English"), ContentError);
}

}  // namespace
