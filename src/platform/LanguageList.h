#pragma once
#include <string>
#include <vector>

// A language the game is played in, as the runtime needs to know it. The runtime has no
// languages of its own: the game's table is handed down to it when the program starts.
struct LanguageEntry {
    std::string name;        // the translation table's name, also content/lang/<name>.json
    std::string deviceCode;  // ISO 639-1 code of the device locale that selects it
};

// In the order of the language button's cycle. The first is the language every phrase is
// authored in, and the one played when no other is known.
using LanguageList = std::vector<LanguageEntry>;
