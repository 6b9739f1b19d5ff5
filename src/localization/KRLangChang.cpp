/*
 * Looks up the current language's face at start and writes the matching font to the labels of the
 * scene; LangChanger picks 1 or 0, and ChangeFont turns that into a face.
 */
#include "localization/KRLangChang.h"

#include "localization/Languages.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

void KRLangChang::Start() { LangChanger(); }

void KRLangChang::LangChanger() {
    const TranslationTable* table = scene().services().translations;
    const auto current = table ? table->CurrentLanguage() : std::nullopt;
    // With no table or no current language the labels keep their fonts.
    if (!current) return;
    const LanguageInfo* language = FindLanguage(*current);
    if (!language) return;
    ChangeFont(language->face == FontFace::CJK ? 1 : 0);
}

void KRLangChang::ChangeFont(int i) {
    const FontFace face = i == 1 ? fontKR : fontENG;
    scene().ForEachObject([face](GameObject& o) {
        for (auto& c : o.components())
            if (auto* label = dynamic_cast<Label*>(c.get())) label->font = face;
    });
}
