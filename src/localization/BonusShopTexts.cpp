/*
 * Keeps the bonus shop's words in one constexpr table, a row per language, and finds a row by its
 * language name. A lookup returns a pointer into that table, so nothing is copied or freed and the
 * pointer stays valid for the whole run. Each row is filled by position, so its strings must
 * follow the member order of BonusShopTexts.
 */
#include "localization/BonusShopTexts.h"

#include <array>

namespace {
// Blanks at the start or the end of an entry belong to it; Chinese, Korean and Japanese put
// nothing after the tap count.
constexpr std::array<BonusShopTexts, 10> kTexts{{
    {"English", "Total taps - ", " times", "Unlock achievements - ", "Cats - ", "Upgrades - ", "Bag of PF contains "},
    {"Russian", "Всего кликов - ", " раз", "Достижения - ", "Кошки - ", "Улучшения - ", "В мешке "},
    {"Chinese", "总点击数 - ", "", "解锁成就 - ", "猫 - ", "提升 - ", "PF 包装 "},
    {"Spanish", "Total de clics - ", " veces", "Desbloquear logros - ", "Gatas - ", "Actualizaciones - ",
     "Bolsa de PF contiene "},
    {"German", "Gesamtanzahl an klicks - ", " mal", "Schalte Erfolge - ", "Katzen - ", "Upgrades - ",
     "Beutel mit PF enthält "},
    {"Korean", "총 클릭 수 - ", "", "업적 잠금 해제 - ", "고양이 - ", "업그레이드 - ", "PF 의 가방에는 "},
    {"Italian", "Clic totali - ", " volta", "Sblocca obiettivi - ", "Gatte - ", "Aggiornamenti - ",
     "Borsa di PF contiene "},
    {"Portuguese", "Cliques totais - ", " vezes", "Desbloquear conquistas - ", "Gatas - ", "Atualizações - ",
     "Saco de PF contém "},
    {"Japanese", "総クリック数 - ", "", "実績のロックを解除する  - ", "猫 - ", "アップグレード - ",
     "PF のバッグが含まれています "},
    {"French", "Total de clics - ", " fois", "Débloquez des succès - ", "Chattes - ", "Améliorer - ",
     "Le sac de PF contient "},
}};
}  // namespace

// The match is exact, letter case included: "German" finds the fifth row, "german" none.
const BonusShopTexts* FindBonusShopTexts(std::string_view language) {
    for (const BonusShopTexts& row : kTexts)
        if (row.language == language) return &row;
    return nullptr;
}
