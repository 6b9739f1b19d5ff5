#include "persistence/PlayerSettings.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "persistence/SaveStorage.h"
#include "platform/Excerpt.h"

namespace {
constexpr const char* kSoundEffects = "soundEffects";

// Why the text is no settings file, or empty when it is one (then read into `out`).
std::string Parse(const std::string& text, PlayerSettings& out) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return "not JSON";
    }
    if (!doc.is_object()) return "not a JSON object";
    if (const auto it = doc.find(kSoundEffects); it != doc.end()) {
        if (!it->is_boolean()) return std::string(kSoundEffects) + ": expected true or false";
        out.soundEffects = it->get<bool>();
    }
    return {};
}
}  // namespace

PlayerSettingsRead ReadPlayerSettings(const std::string& dataDirectory, const LocalClock* clock) {
    PlayerSettingsRead result;
    FileSaveTextStore files(dataDirectory);
    const SaveTextStore::Entry entry = files.Read(PlayerSettings::kFileName);
    std::string why;
    switch (entry.status) {
        case SaveTextStore::Entry::Missing: return result;
        case SaveTextStore::Entry::Unreadable: why = "cannot be read: " + entry.error; break;
        case SaveTextStore::Entry::TooLarge: why = "too large (" + std::to_string(entry.size) + " bytes)"; break;
        case SaveTextStore::Entry::Present: {
            PlayerSettings read;
            why = Parse(entry.text, read);
            if (why.empty()) {
                result.settings = read;
                return result;
            }
            break;
        }
    }
    result.report = "purrflux: the settings " + files.Where(PlayerSettings::kFileName) + " were not used (" + why +
                    "); playing with the defaults";
    // Kept aside, so that the next change of a setting does not write over it.
    try {
        result.report += "; kept them as " + MoveToDatedName(files, PlayerSettings::kFileName, ".corrupt-", clock);
    } catch (const std::exception& e) {
        result.report += "; could not move them aside (" + std::string(e.what()) + ")";
    }
    result.report = Excerpt(result.report, 400);
    return result;
}

void WritePlayerSettings(const std::string& dataDirectory, const PlayerSettings& settings) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc[kSoundEffects] = settings.soundEffects;
    FileSaveTextStore(dataDirectory).Write(PlayerSettings::kFileName, doc.dump(), "", false);
}
