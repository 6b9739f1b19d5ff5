/*
 * Looks up a phrase through the component's scene and reads list numbers out of object names.
 */
#include "platform/ScreenText.h"

#include <charconv>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"

std::string PhraseText(const Component& component, const std::string& key) {
    auto* table = component.scene().services().translations;
    return table ? table->Text(key) : std::string{};
}

int NameNumber(const GameObject& object) {
    const std::string& name = object.name();
    int value = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // Parsing must consume the whole name, so "12a" gives -1, as do "" and "-3".
    if (error != std::errc{} || end != name.data() + name.size() || value < 0) return -1;
    return value;
}
