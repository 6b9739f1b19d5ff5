#include "persistence/PlayerSettings.h"

#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "persistence/SaveStorage.h"
#include "platform/Excerpt.h"
#include "platform/TextFile.h"

namespace {
constexpr const char* kSoundEffects = "soundEffects";
// Far more than the file ever holds; the limit of every file of the data directory.
constexpr std::size_t kMaxSettingsBytes = kMaxSaveTextBytes;

std::string PathIn(const std::string& dataDirectory) {
    return (std::filesystem::path(dataDirectory) / PlayerSettings::kFileName).string();
}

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
    const std::string path = PathIn(dataDirectory);
    const DataFileRead file = ReadDataFile(path, kMaxSettingsBytes);
    if (file.status == DataFileRead::Missing) return result;
    std::string why = file.Problem();
    if (file.status == DataFileRead::Present) {
        PlayerSettings read;
        why = Parse(file.text, read);
        if (why.empty()) {
            result.settings = read;
            return result;
        }
    }
    result.report = "purrflux: the settings " + path + " were not used (" + why + "); playing with the defaults";
    // Kept aside, so that the next change of a setting does not write over it.
    try {
        result.report += "; kept them as " + KeepAside(path, CorruptStamp(clock));
    } catch (const std::exception& e) {
        result.report += "; could not move them aside (" + std::string(e.what()) + ")";
    }
    result.report = Excerpt(result.report, 400);
    return result;
}

void WritePlayerSettings(const std::string& dataDirectory, const PlayerSettings& settings) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc[kSoundEffects] = settings.soundEffects;
    WriteTextFileAtomically(PathIn(dataDirectory), doc.dump());
}
