#include "platform/TranslationTable.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/ContentError.h"
#include "platform/Excerpt.h"
#include "platform/TextFile.h"

bool TranslationTable::IsKnownLanguage(const std::string& name) const {
    return std::any_of(languages_.begin(), languages_.end(),
                       [&name](const LanguageEntry& language) { return language.name == name; });
}

namespace {
// The first line of the file that keeps the chosen language; empty when there is none. A
// file that cannot be read (no regular file, larger than any language name) is kept aside
// and the language chosen afresh, with one line on standard error.
std::string KeptLanguage(const std::string& path) {
    constexpr std::size_t kMaxBytes = 4096;
    const DataFileRead file = ReadDataFile(path, kMaxBytes);
    if (file.status == DataFileRead::Present) return file.text.substr(0, file.text.find('\n'));
    if (file.status == DataFileRead::Missing) return {};
    std::string kept;
    try {
        kept = "kept it beside as " + std::filesystem::path(KeepAside(path)).filename().string();
    } catch (const std::exception& e) {
        kept = std::string("could not move it aside: ") + e.what();
    }
    std::fprintf(stderr, "purrflux: %s\n",
                 OneLine("the language kept in " + path + " was not read (" + file.Problem() + "); " + kept).c_str());
    return {};
}
}  // namespace

TranslationTable::TranslationTable(LanguageList languages, const std::string& langDirectory,
                                   const std::string& settingsFile, const std::string& deviceLanguage)
    : languages_(std::move(languages)), settingsFile_(settingsFile) {
    namespace fs = std::filesystem;
    if (languages_.empty()) throw std::invalid_argument("a translation table needs at least one language");
    // The first language must be there: every phrase key is authored in it first.
    const std::string& authored = languages_.front().name;
    if (!fs::exists(fs::path(langDirectory) / (authored + ".json")))
        throw ContentError((fs::path(langDirectory) / (authored + ".json")).string() + ": missing (the " + authored +
                           " phrase file is required)");
    for (const LanguageEntry& entry : languages_) {
        const std::string& language = entry.name;
        const fs::path file = fs::path(langDirectory) / (language + ".json");
        if (!fs::exists(file)) continue;
        const nlohmann::json doc = ParseJsonFile(file.string());
        if (!doc.is_object()) throw ContentError(file.string() + ": expected an object of phrase keys");
        auto& table = phrases_[language];
        for (const auto& [key, value] : doc.items()) {
            if (!value.is_string()) throw ContentError(file.string() + ": phrase " + Quoted(key) + " is not a text");
            table[key] = value.get<std::string>();
        }
    }

    // The language kept from the last run wins; else the device's; else the authored one.
    std::string kept;
    if (!settingsFile_.empty()) kept = KeptLanguage(settingsFile_);
    if (IsKnownLanguage(kept))
        current_ = kept;
    else if (IsKnownLanguage(deviceLanguage))
        current_ = deviceLanguage;
    else
        current_ = authored;
}

void TranslationTable::SetCurrentLanguage(const std::string& name) {
    if (!IsKnownLanguage(name)) return;
    current_ = name;
    // The revision grows even when `name` was already current.
    ++revision_;
}

void TranslationTable::ChooseLanguage(const std::string& name) {
    if (!IsKnownLanguage(name)) return;
    SetCurrentLanguage(name);
    if (settingsFile_.empty()) return;
    try {
        WriteTextFileAtomically(settingsFile_, name + "\n");
    } catch (const std::exception& e) {
        // The language still changes for this run; only keeping it failed.
        std::fprintf(stderr, "purrflux: %s\n",
                     OneLine(std::string("the chosen language is not kept: ") + e.what()).c_str());
    }
}

std::optional<std::string> TranslationTable::Lookup(const std::string& key) const {
    if (!current_) return std::nullopt;
    return LookupIn(*current_, key);
}

// Uses find, not indexing: indexing would insert an empty language and make HasLanguage true for
// it. A missing phrase does not fall back to English.
std::optional<std::string> TranslationTable::LookupIn(const std::string& language, const std::string& key) const {
    auto lang = phrases_.find(language);
    if (lang == phrases_.end()) return std::nullopt;
    auto it = lang->second.find(key);
    if (it == lang->second.end()) return std::nullopt;
    return it->second;
}
