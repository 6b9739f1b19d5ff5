// The desktop's device services: the language a locale names, the clock set by --clock,
// the seeded random source and the data directory.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "localization/Languages.h"
#include "platform/desktop/DesktopServices.h"

namespace {

TEST(DesktopServicesTest, DeviceLanguageComesFromTheLocale) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_DE.UTF-8", "German"},  {"ru_RU", "Russian"},      {"zh_CN.GB2312", "Chinese"},
        {"es", "Spanish"},          {"ko_KR.UTF-8", "Korean"}, {"it_IT@euro", "Italian"},
        {"pt_BR", "Portuguese"},    {"ja_JP", "Japanese"},     {"fr_CA", "French"},
        {"en_GB.UTF-8", "English"}, {"EN_us", "English"},      {"nl_NL", "Unknown"},
        {"C", "Unknown"},           {"POSIX", "Unknown"},      {"", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageFromLocale(locale, RuntimeLanguages()), language) << locale;
}

TEST(DesktopServicesTest, SetClockMovesWithGameTime) {
    GameTimeClock clock({2024, 12, 31, 23, 30, 0});
    EXPECT_EQ(clock.Now(), (LocalDateTime{2024, 12, 31, 23, 30, 0}));
    double seconds = 0;
    clock.Follow([&] { return seconds; });
    // 216000 frames of 1/60 s fall a hair short of 3600 in floating point.
    for (int i = 0; i < 216000; ++i) seconds += 1.0 / 60;
    EXPECT_EQ(clock.Now(), (LocalDateTime{2025, 1, 1, 0, 30, 0}));
}

TEST(DesktopServicesTest, SeededRandomRepeatsAndStaysInRange) {
    SeededRandom a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        const float f = a.Range(1.9f, 3.7f);
        EXPECT_EQ(f, b.Range(1.9f, 3.7f));
        EXPECT_GE(f, 1.9f);
        EXPECT_LE(f, 3.7f);
        const int n = a.RangeInt(0, 9);
        EXPECT_EQ(n, b.RangeInt(0, 9));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 9);
    }
    EXPECT_EQ(a.RangeInt(5, 5), 5);  // an empty range gives its start, not a crash
}

TEST(DesktopServicesTest, DataDirectoryIsCreated) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("purrflux-data-" + std::to_string(::getpid()));
    fs::remove_all(base);
    EXPECT_EQ(PrepareDataDirectory((base / "a" / "b").string()), (base / "a" / "b").string());
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    // A file in the way is a clear error, not a silent success.
    std::ofstream(base / "file") << "x";
    EXPECT_THROW(PrepareDataDirectory((base / "file").string()), std::runtime_error);
    fs::remove_all(base);
}

}  // namespace
