#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/Label.h"
#include "platform/LanguageList.h"

// The ten languages the game is played in, in the order the language button cycles them.
// Everything that names a language (the translation table, the balance and income
// prefixes, the device locale, the command line) reads this one table.
struct LanguageInfo {
    std::string_view name;         // the translation table's name, also content/lang/<name>.json
    int cyclePosition;             // 1..10
    std::string_view deviceCode;   // ISO 639-1 code of the device locale that selects it
    FontFace face;                 // Latin/Cyrillic face or the Chinese/Japanese/Korean one
    std::string_view moneyPrefix;  // before the balance
    std::string_view dpsPrefix;    // before the income per second
};

inline constexpr std::array<LanguageInfo, 10> kLanguages{{
    {"English", 1, "en", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
    {"Russian", 2, "ru", FontFace::Latin, "Purrflux: ", "PF в сек: +"},
    {"Chinese", 3, "zh", FontFace::CJK, "Purrflux: ", "PF 每秒: +"},
    {"Spanish", 4, "es", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
    {"German", 5, "de", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
    {"Korean", 6, "ko", FontFace::CJK, "Purrflux: ", "PF 초당: +"},
    {"Italian", 7, "it", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
    {"Portuguese", 8, "pt", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
    {"Japanese", 9, "ja", FontFace::CJK, "Purrflux: ", "PF 毎秒: +"},
    {"French", 10, "fr", FontFace::Latin, "Purrflux: ", "PF per sec: +"},
}};

// The language of that exact name, or nullptr.
const LanguageInfo* FindLanguage(std::string_view name);
// The language whose name matches in any letter case ("german", "GERMAN"), or nullptr.
const LanguageInfo* FindLanguageIgnoringCase(std::string_view name);
// The language at a cycle position 1..10, or nullptr.
const LanguageInfo* LanguageAtCyclePosition(int position);
// "English, Russian, ..." for messages.
std::string LanguageNameList();
// The names and device codes of the ten, in cycle order, for the runtime's translation
// table and device (the runtime knows no language of its own).
const LanguageList& RuntimeLanguages();
