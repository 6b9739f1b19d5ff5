#include "localization/LanguagePicker.h"

#include "localization/KRLangChang.h"
#include "localization/Languages.h"
#include "localization/LocaleChanger.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "rewards/DonatShop.h"

namespace {
// The current language's row: a teal plate with white text; the others white with brown.
const Color kCurrentPlate = Color::Hex(0x0E7C73);
const Color kCurrentText = Color::Hex(0xFFFFFF);
const Color kPlate = Color::Hex(0xFFFFFF);
const Color kText = Color::Hex(0x5A3A22);
}  // namespace

void LanguagePicker::Awake() {
    const TranslationTable* table = scene().services().translations;
    for (int row = 0; row < kRows; ++row) {
        const LanguageInfo* language = LanguageAtCyclePosition(row + 1);
        Label* name = names[static_cast<std::size_t>(row)];
        if (!language || !name) continue;
        const std::string own(language->name);
        name->text = table ? table->LookupIn(own, "LanguageName").value_or(own) : own;
    }
    ShowRows();
}

void LanguagePicker::Update() { ShowRows(); }

void LanguagePicker::ShowRows() {
    const TranslationTable* table = scene().services().translations;
    const auto current = table ? table->CurrentLanguage() : std::nullopt;
    for (int row = 0; row < kRows; ++row) {
        const LanguageInfo* language = LanguageAtCyclePosition(row + 1);
        if (!language) continue;
        const bool chosen = current && *current == language->name;
        // The font swap puts one face on every label; a name keeps its own.
        if (Label* name = names[static_cast<std::size_t>(row)]) {
            name->font = language->face;
            name->color = chosen ? kCurrentText : kText;
        }
        if (Image* plate = plates[static_cast<std::size_t>(row)]) plate->shape.fill = chosen ? kCurrentPlate : kPlate;
    }
}

void LanguagePicker::ChooseLanguage(int position) {
    if (!localeChanger) return;
    // The language button's order: the choice first, then the refreshes that read it.
    localeChanger->ChooseLanguageAt(position);
    if (bonusShop) bonusShop->ClickOnLangChanger();
    if (fonts) fonts->LangChanger();
    ShowRows();
}
