// What the program refuses before a game starts: option values that are options, and a data
// directory it could not save into.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/desktop/DesktopServices.h"

namespace {
namespace fs = std::filesystem;

TEST(StartupChecksTest, AnOptionsValueThatIsAnOptionIsRefusedNamingTheOption) {
    const std::vector<std::vector<std::string>> cases{
        {"--data-dir", "--headless"},
        {"--script", "--seed", "4"},
        {"--data-dir=--headless"},
        {"--lang", "--help"},
    };
    for (const auto& args : cases) {
        try {
            ParseCommandLine(args);
            ADD_FAILURE() << args[0] << " was accepted";
        } catch (const CommandLineError& e) {
            const std::string option = args[0].substr(0, args[0].find('='));
            EXPECT_EQ(std::string(e.what()).rfind(option + " needs a value", 0), 0u) << e.what();
        }
    }
    // A value that merely starts with one dash is still a value.
    EXPECT_EQ(ParseCommandLine({"--data-dir", "-odd-name"}).dataDir, "-odd-name");
}

TEST(StartupChecksTest, ADataDirectoryThatCannotBeMadeOrWrittenIsRefusedWithItsPath) {
    const fs::path base = fs::temp_directory_path() / ("purrflux-startup-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    std::ofstream(base / "a-file") << "not a folder";

    struct Case {
        std::string dir;
        const char* says;
    };
    // /proc takes no new files, whoever asks (root included).
    const std::vector<Case> cases{{(base / "a-file" / "data").string(), "cannot use data directory "},
                                  {"/proc", "cannot write in data directory /proc"}};
    for (const auto& c : cases) {
        try {
            PrepareDataDirectory(c.dir);
            ADD_FAILURE() << c.dir << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.dir), std::string::npos) << e.what();
        }
    }
    // A good one is made, and the check leaves nothing behind in it.
    const std::string good = PrepareDataDirectory((base / "new" / "data").string());
    EXPECT_TRUE(fs::is_directory(good));
    EXPECT_TRUE(fs::is_empty(good));
    fs::remove_all(base);
}

}  // namespace
