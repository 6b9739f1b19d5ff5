#pragma once
#include <string>

class LocalClock;

// The settings the saved record has no member for, kept in "Settings.json" in the data
// directory as one JSON object: {"soundEffects":true}. Written atomically like the save and
// read with the same limits; members it does not know are ignored.
struct PlayerSettings {
    static constexpr const char* kFileName = "Settings.json";

    bool soundEffects = true;  // the short sounds of taps, purchases, claims and rewards
};

struct PlayerSettingsRead {
    PlayerSettings settings;
    std::string report;  // one line for the player when the file could not be used
};

// The settings of `dataDirectory`; the defaults when there is no file. A file that cannot
// be used (unreadable, too large, not such an object, a member of the wrong type) is moved
// aside as "Settings.json.corrupt-<stamp>" and the defaults apply: never a stop.
PlayerSettingsRead ReadPlayerSettings(const std::string& dataDirectory, const LocalClock* clock);

// Throws std::runtime_error naming the file when it cannot be written; the old file stays.
void WritePlayerSettings(const std::string& dataDirectory, const PlayerSettings& settings);
