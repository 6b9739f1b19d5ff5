#pragma once
#include <array>
#include <string_view>

// The texts the bonus shop composes itself, per language: the statistics prefixes, the
// total-taps ending (none in Chinese, Korean and Japanese, where the count ends the line)
// and the pot's text. Blanks at either end belong to the texts.
struct BonusShopTexts {
    std::string_view language;
    std::string_view prefix1;  // before the total taps
    std::string_view affix1;   // after the total taps
    std::string_view prefix2;  // achievements
    std::string_view prefix3;  // cats
    std::string_view prefix4;  // upgrades
    std::string_view bonusPotOfPfText;
};

inline constexpr std::array<BonusShopTexts, 10> kBonusShopTexts{{
    {"English", "Total taps - ", " times", "Unlock achievements - ", "Cats - ", "Upgrades - ", "Bag of PF contains "},
    {"Russian", "Всего кликов - ", " раз", "Достижения - ", "Кошки - ", "Улучшения - ", "В мешке "},
    {"Chinese", "总点击数 - ", "", "解锁成就 - ", "猫 - ", "提升 - ", "PF 包装 "},
    {"Spanish", "Total de clics - ", " veces", "Desbloquear logros - ", "Gatas - ", "Actualizaciones - ", "Bolsa de PF contiene "},
    {"German", "Gesamtanzahl an klicks - ", " mal", "Schalte Erfolge - ", "Katzen - ", "Upgrades - ", "Beutel mit PF enthält "},
    {"Korean", "총 클릭 수 - ", "", "업적 잠금 해제 - ", "고양이 - ", "업그레이드 - ", "PF 의 가방에는 "},
    {"Italian", "Clic totali - ", " volta", "Sblocca obiettivi - ", "Gatte - ", "Aggiornamenti - ", "Borsa di PF contiene "},
    {"Portuguese", "Cliques totais - ", " vezes", "Desbloquear conquistas - ", "Gatas - ", "Atualizações - ", "Saco de PF contém "},
    {"Japanese", "総クリック数 - ", "", "実績のロックを解除する  - ", "猫 - ", "アップグレード - ", "PF のバッグが含まれています "},
    {"French", "Total de clics - ", " fois", "Débloquez des succès - ", "Chattes - ", "Améliorer - ", "Le sac de PF contient "},
}};

// The row of `language`, or nullptr when it is not one of the ten.
constexpr const BonusShopTexts* FindBonusShopTexts(std::string_view language) {
    for (const auto& row : kBonusShopTexts)
        if (row.language == language) return &row;
    return nullptr;
}
