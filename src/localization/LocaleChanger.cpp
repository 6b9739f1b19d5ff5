/*
 * Steps the game's language round a cycle of ten or jumps to a place in it, with `i` as the place
 * shared by both and first set from the translation table's current language.
 */
#include "localization/LocaleChanger.h"

#include "localization/Languages.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

void LocaleChanger::Start() {
    const TranslationTable* table = scene().services().translations;
    if (!table) return;
    if (const auto current = table->CurrentLanguage())
        if (const LanguageInfo* language = FindLanguage(*current)) i = language->cyclePosition;
}

void LocaleChanger::LocaleChange() {
    i += 1;
    // From 10 the step gives 11, which wraps to 1; 0 also steps to 1.
    if (i == 11) i = 1;
    if (TranslationTable* table = scene().services().translations)
        table->ChooseLanguage(std::string(LanguageAtCyclePosition(i)->name));
}

void LocaleChanger::ChooseLanguageAt(int position) {
    const LanguageInfo* language = LanguageAtCyclePosition(position);
    if (!language) return;
    i = position;
    if (TranslationTable* table = scene().services().translations) table->ChooseLanguage(std::string(language->name));
}
