/*
 * Loads player files through LoadPlayerProfile, first the shipped ones and then a series that must
 * be refused. Most of the refused texts are made from one good text by changing a single spot, so
 * the error can only come from that spot. Each is written over the same sitter.json, which is why
 * the expected messages begin with that name.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PlayerProfile.h"
#include "persistence/SaveTestSupport.h"
#include "platform/TextFile.h"

namespace {

const std::string kContent = PURRFLUX_SOURCE_CONTENT_DIR;

TEST(PlayerProfile, TheShippedPlayersLoadAsDescribed) {
    const PlayerProfile committed = LoadPlayerProfile(PlayerProfilePath("committed", kContent));
    // Session starts are held as minutes after midnight, so 08:00 is 480.
    EXPECT_EQ(committed.sessionMinutes, (std::vector<int>{8 * 60, 14 * 60, 20 * 60}));
    EXPECT_EQ(committed.minutesPerSession, 5.0);
    EXPECT_EQ(committed.tapsPerSecond, 5.0);
    EXPECT_TRUE(committed.watchesVideos && committed.claimsAchievements && committed.buysCatnip);
    const PlayerProfile casual = LoadPlayerProfile(PlayerProfilePath("casual", kContent));
    EXPECT_EQ(casual.sessionMinutes, (std::vector<int>{20 * 60}));
    EXPECT_FALSE(casual.watchesVideos);
    const PlayerProfile idle = LoadPlayerProfile(PlayerProfilePath("idle", kContent));
    EXPECT_EQ(idle.sessionMinutes.size(), 2u);
    EXPECT_EQ(idle.tapsPerSecond, 0.0);
    // A path is a path; a plain name is looked up among the shipped players.
    EXPECT_EQ(PlayerProfilePath("./mine.json", kContent), "./mine.json");
}

TEST(PlayerProfile, ABadFileIsRefusedNamingTheFileAndTheField) {
    const std::string good =
        R"({"sessions": ["08:00"], "minutesPerSession": 5, "tapsPerSecond": 5, "watchesVideos": true,
            "claimsAchievements": true, "buysCatnip": true, "spending": "bestOutputPerPF"})";
    // Returns a copy of the good text with one value exchanged. The value starts two characters
    // after the colon, so the good text must keep exactly one space there. For a list the search
    // for the end begins at its closing bracket, or a comma between two times would cut it short.
    auto with = [&](const std::string& field, const std::string& value) {
        std::string text = good;
        const auto at = text.find("\"" + field + "\"");
        const auto start = text.find(':', at) + 2;
        const auto end = text.find_first_of(",}", text[start] == '[' ? text.find(']', start) : start);
        return text.replace(start, end - start, value);
    };
    // In the case with 08:00 and 08:03 the times are in order, but five minutes from 08:00 last
    // until 08:05, past the second start.
    const struct {
        std::string text, error;
    } cases[] = {
        {"[1, 2]", "sitter.json: not a JSON object"},
        {with("tapsPerSecond", "11"), "sitter.json: tapsPerSecond: expected a number from 0 to 10"},
        {with("minutesPerSession", "0"), "sitter.json: minutesPerSession: expected a number above 0"},
        {with("sessions", "[\"25:00\"]"), "sitter.json: sessions[0]: expected a time of day"},
        {with("sessions", "[\"20:00\", \"08:00\"]"), "sitter.json: sessions[1]: expected a later time"},
        {with("sessions", "[\"08:00\", \"08:03\"]"), "sitter.json: minutesPerSession: a session would run into"},
        {with("watchesVideos", "1"), "sitter.json: watchesVideos: expected true or false"},
        {with("spending", "\"cheapest\""), "sitter.json: spending: expected \"bestOutputPerPF\""},
        {good.substr(0, good.size() - 1) + ", \"naps\": 3}", "sitter.json: naps: unknown field"},
        {"{\"sessions\": [\"08:00\"]}", "sitter.json: minutesPerSession: missing"},
    };
    ScratchDirectory dir;
    const std::string path = dir / "sitter.json";
    for (const auto& c : cases) {
        WriteTextFileAtomically(path, c.text);
        try {
            LoadPlayerProfile(path);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const PlayerFileError& e) {
            // Only the beginning is compared; a message may go on after the expected words.
            EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error) << c.text;
        }
    }
}

}  // namespace
