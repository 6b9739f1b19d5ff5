#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// A kind of player for the pacing simulator, read from content/players/NAME.json or a file
// of the same form:
//   {"sessions": ["08:00", "14:00", "20:00"], "minutesPerSession": 5, "tapsPerSecond": 5,
//    "watchesVideos": true, "claimsAchievements": true, "buysCatnip": true,
//    "spending": "bestOutputPerPF"}
// The sessions are the times of day the game is started, in order; each lasts
// minutesPerSession and must end before the next one begins (the last before the first of
// the next day). Between purchases the player taps the big cat tapsPerSecond times a second
// (0: only the presses the tutorial and the purchases need).
struct PlayerProfile {
    enum class Spending {
        // Buys what adds the most income per PF; a price not yet in hand counts the time it
        // takes to save for it, so a far goal gives way to a cheaper one that pays back first.
        BestOutputPerPF,
    };

    std::string name;                 // the file's name without .json
    std::vector<int> sessionMinutes;  // start of each session, minutes after midnight
    double minutesPerSession = 0.0;
    double tapsPerSecond = 0.0;
    bool watchesVideos = false;
    bool claimsAchievements = false;
    bool buysCatnip = false;
    Spending spending = Spending::BestOutputPerPF;
};

// The taps a second a player can make at most: one a frame of the simulation.
inline constexpr double kMostTapsPerSecond = 10.0;

// A player file that cannot be used; the message names the file and the field.
class PlayerFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and checks a player file. Throws PlayerFileError naming the file and the field
// ("committed.json: tapsPerSecond: expected a number from 0 to 10").
PlayerProfile LoadPlayerProfile(const std::string& path);

// What the player does, in a line: "3 sessions a day (08:00, 14:00, 20:00) of 5 min, 5 taps
// a second, videos, achievements, catnip".
std::string DescribePlayer(const PlayerProfile& player);

// The file --player means: a plain name (letters, digits, '-' and '_') is
// content/players/NAME.json; anything else is a path.
std::string PlayerProfilePath(const std::string& nameOrFile, const std::string& contentDirectory);
