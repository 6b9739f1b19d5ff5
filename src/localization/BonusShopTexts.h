#pragma once
#include <string_view>

// The texts the bonus shop composes itself, per language: the statistics labels' words
// around their numbers and the pot window's words before the amount.
struct BonusShopTexts {
    std::string_view language;
    std::string_view prefix1;           // total taps, before the number
    std::string_view affix1;            // total taps, after the number; empty: nothing
    std::string_view prefix2;           // achievements
    std::string_view prefix3;           // cats
    std::string_view prefix4;           // upgrades
    std::string_view bonusPotOfPfText;  // the pot window, before the amount
};

// The row of one of the ten languages, or nullptr when the language is not one of them.
const BonusShopTexts* FindBonusShopTexts(std::string_view language);
