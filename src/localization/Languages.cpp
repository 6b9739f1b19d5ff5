/*
 * Searches kLanguages by name or cycle position, and derives the message list and the runtime's
 * language list from the same table. The finders return pointers into it, which stay valid for the
 * whole run.
 */
#include "localization/Languages.h"

#include <cctype>

namespace {
// The casts matter: std::tolower is undefined for a negative char, which a byte beyond ASCII can
// be.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

const LanguageInfo* FindLanguage(std::string_view name) {
    for (const auto& language : kLanguages)
        if (language.name == name) return &language;
    return nullptr;
}

const LanguageInfo* FindLanguageIgnoringCase(std::string_view name) {
    for (const auto& language : kLanguages)
        if (SameIgnoringCase(language.name, name)) return &language;
    return nullptr;
}

// Nothing wraps round: 0 or 11 gives nullptr.
const LanguageInfo* LanguageAtCyclePosition(int position) {
    for (const auto& language : kLanguages)
        if (language.cyclePosition == position) return &language;
    return nullptr;
}

std::string LanguageNameList() {
    std::string list;
    for (const auto& language : kLanguages) {
        if (!list.empty()) list += ", ";
        list += language.name;
    }
    return list;
}

const LanguageList& RuntimeLanguages() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const LanguageList languages = [] {
        LanguageList all;
        for (const auto& language : kLanguages)
            all.push_back({std::string(language.name), std::string(language.deviceCode)});
        return all;
    }();
    return languages;
}
