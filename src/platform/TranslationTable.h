#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/LanguageList.h"

// Phrase texts per language, read from content/lang/<Language>.json (a flat object of
// phrase key -> text). The language the player chooses is kept between runs in a small file
// of the data directory; until one is chosen it is the device language when that is one of
// the game's, else the first of them. A language set for one run only (the command line,
// the device language applied at start) leaves the kept choice alone.
class TranslationTable {
public:
    // Reads the file of each of `languages` (not empty) in `langDirectory`. Throws
    // ContentError (naming the file, and the line or key) when the first language's file is
    // missing or any file is malformed. `settingsFile` may be empty (nothing kept between runs).
    TranslationTable(LanguageList languages, const std::string& langDirectory, const std::string& settingsFile,
                     const std::string& deviceLanguage);

    // Whether `name` is one of the game's languages.
    bool IsKnownLanguage(const std::string& name) const;

    // The current language by name; nullopt when none is set.
    std::optional<std::string> CurrentLanguage() const { return current_; }
    // Makes `name` current for this run. An unknown name is ignored.
    void SetCurrentLanguage(const std::string& name);
    // The player's choice: makes `name` current and keeps it for the next runs.
    void ChooseLanguage(const std::string& name);

    // The text of `key` in the current language; nullopt when the table has none.
    std::optional<std::string> Lookup(const std::string& key) const;
    // The text of `key` in `language`, current or not; nullopt when its file has none.
    std::optional<std::string> LookupIn(const std::string& language, const std::string& key) const;
    // Whether the file of `language` was there to read.
    bool HasLanguage(const std::string& language) const { return phrases_.count(language) != 0; }
    // The same, with an absent text read as empty, for composing labels.
    std::string Text(const std::string& key) const { return Lookup(key).value_or(""); }

    // Grows whenever the current language changes, so labels know to re-read their keys.
    int revision() const { return revision_; }

private:
    LanguageList languages_;
    std::map<std::string, std::map<std::string, std::string>> phrases_;
    std::optional<std::string> current_;
    std::string settingsFile_;
    int revision_ = 0;
};
