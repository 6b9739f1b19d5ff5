/*
 * Fills text from the translation table on Awake and on request; without key or table, text stays.
 */
#include "platform/Label.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

void Label::Awake() { RefreshPhrase(); }

void Label::RefreshPhrase() {
    if (phraseKey.empty()) return;
    if (auto* table = scene().services().translations) text = table->Text(phraseKey);
}
