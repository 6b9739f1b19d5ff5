#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/PlayerProfile.h"
#include "app/SimulatedPlayer.h"
#include "persistence/SaveStoreKind.h"
#include "platform/Services.h"

// The pacing simulator: a player of a kind plays the real game, session after session. Each
// session builds the whole screen from the content, loads the save, is played for its
// minutes by pressing objects by name through hit testing (as a script does), and ends as
// closing the game does (it saves); the clock then moves on to the next session, so the
// offline bonus, the countdowns and the presents are the game's own. Frames run at 0.1 s,
// the income step, and nothing is drawn unless a picture is asked for.

// What the simulation plays with.
struct SimulationSettings {
    int days = 30;
    PlayerProfile player;
    std::string contentDirectory;
    std::string dataDirectory;                    // the game is saved here; a fresh one starts a new game
    LocalDateTime firstDay{2026, 3, 2, 0, 0, 0};  // midnight of day 1
    std::uint32_t seed = 1;
    std::optional<std::string> language;  // as --lang
    SaveStoreKind store = SaveStoreKind::File;
    std::string ads = "ready";  // the local ad stand-in's mode, as --ads
    // A picture of the last frame of the last session, when asked for.
    std::optional<std::string> screenshot;
    int screenWidth = 540, screenHeight = 960;
};

// Something new the first time it happens: "cat N" (first purchase of cat N, 1 to 16),
// "catnip N" (row N bought, 2 to 7), "achievement N" (claimed, 1 to 45), "cap" (the
// balance first at 1e19).
struct Milestone {
    std::string event;
    double day = 0.0;  // day 1 begins at 1.0, so 12.5 is noon of the twelfth day
    int session = 0;   // sessions counted from 1 over the whole run
    double playSeconds = 0.0;
};

// The game at the end of one session.
struct SessionSummary {
    double day = 0.0;
    int session = 0;
    LocalDateTime clock;  // when it ended
    double playSeconds = 0.0;
    double balance = 0.0;
    double income = 0.0;  // the cats' total per second, undoubled
    int cats = 0;         // owned
    int levels = 0;       // all cats' levels together
    int achievements = 0;
    int catnip = 0;  // rows bought
};

struct PacingRecord {
    std::string player;
    std::string playerDescription;  // "3 sessions a day (08:00, 14:00, 20:00) of 5 min, ..."
    int days = 0;
    std::vector<Milestone> milestones;  // in the order they happened
    std::vector<SessionSummary> sessions;
    // The first session's presses and frames as a script: played with
    // `--headless --frame-time 0.1 --clock CLOCK --script FILE` on a fresh data directory it
    // is the same session pressed through the script runner.
    std::string firstSessionScript;
    LocalDateTime firstSessionClock;
};

// Plays the days. Throws SimulationError, or ContentError for bad content.
PacingRecord Simulate(const SimulationSettings& settings);

// The milestone of `event` ("cat 16"), or nullptr when it did not happen.
const Milestone* FindMilestone(const PacingRecord& record, const std::string& event);
