#pragma once
#include <array>

#include "platform/Component.h"

class DonatShop;
class Image;
class KRLangChang;
class Label;
class LocaleChanger;

// The settings' list of the ten languages, in the order of the language button's cycle, each
// row named in its own language and drawn in its own face (the Chinese, Japanese and Korean
// names keep the CJK face whatever the language). A press takes the language button's path:
// the choice, then the composed texts and the fonts, which read it. The current language's
// row is marked.
class LanguagePicker : public Component {
public:
    static constexpr int kRows = 10;

    // Authored references, by cycle position - 1.
    std::array<Image*, kRows> plates{};
    std::array<Label*, kRows> names{};
    LocaleChanger* localeChanger = nullptr;
    DonatShop* bonusShop = nullptr;
    KRLangChang* fonts = nullptr;

    void Awake() override;
    void Update() override;

    // Invoked from the screen: the row of cycle position `position` (1..10).
    void ChooseLanguage(int position);

private:
    void ShowRows();
};
