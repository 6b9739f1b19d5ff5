#include "localization/BonusShopTexts.h"

#include <array>

#include "localization/Languages.h"

namespace {
// Blanks at the start or the end of an entry belong to it.
constexpr std::array<BonusShopTexts, 1> kTexts{{
    {"English", "Total taps - ", " times", "Unlock achievements - ", "Cats - ", "Upgrades - ",
     "Bag of PF contains "},
}};
}  // namespace

const BonusShopTexts* FindBonusShopTexts(std::string_view language) {
    if (!FindLanguage(language)) return nullptr;
    for (const BonusShopTexts& row : kTexts)
        if (row.language == language) return &row;
    return &kTexts.front();
}
