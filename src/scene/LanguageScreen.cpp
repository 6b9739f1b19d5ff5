// The language button: a globe at the top left with the current language's own name below
// it. A press steps the cycle, then refreshes the composed texts and the fonts, which
// both read the new language.
#include "scene/LanguageScreen.h"

#include "localization/KRLangChang.h"
#include "localization/LocaleChanger.h"
#include "rewards/DonatShop.h"
#include "scene/Authoring.h"
#include "scene/ScreenBuild.h"

using namespace authoring;

void LanguageScreen::Author(ScreenBuild& build) {
    Scene& scene = build.scene;
    LanguageRefs& refs = build.language;

    // The cycle and the fonts live in the logic layer after the economy core: the core applies
    // the device language at its start, and both read the language at theirs.
    const LayoutRect none = LayoutRect::At({0, 0}, {0, 0}, {0, 0});
    refs.localeChanger = &scene.Create("LocaleChanger", build.layers.logic, none).AddComponent<LocaleChanger>();
    refs.fonts = &scene.Create("KRLangChang", build.layers.logic, none).AddComponent<KRLangChang>();

    // Top left, just below the balance bar (which ends 126 px below the top), clear of the
    // boost panel and the present that come and go beside it.
    Button& button = KnobButton(scene, "LanguageButton", build.layers.hud,
                                LayoutRect::At({0.0f, 1.0f}, {22.0f, -136.0f}, {84.0f, 84.0f}, {0.0f, 1.0f}),
                                "LanguageIcon", "language.svg");
    GameObject& knob = button.gameObject();

    // The caption hangs below the knob on a small pill of its own.
    GameObject& tag =
        Panel(scene, "LanguageTag", &knob, LayoutRect::At({0.5f, 0.0f}, {0.0f, -6.0f}, {116.0f, 34.0f}, {0.5f, 1.0f}),
              Color{1, 1, 1, 0.88f}, {0, 0, 0, 0}, 17.0f);
    PhraseLabel(scene, "LanguageButtonCaption", &tag, LayoutRect::At({0.5f, 0.5f}, {0, 1}, {106.0f, 30.0f}),
                "LanguageName", 22.0f, style::kText, true);

    refs.button = &button;
}

void LanguageScreen::Wire(ScreenBuild& build) {
    // The press steps the cycle first; the refreshes after it read the new language.
    LocaleChanger* changer = build.language.localeChanger;
    KRLangChang* fonts = build.language.fonts;
    DonatShop* bonusShop = build.bonusShop.shop;
    build.language.button->onClick.push_back([changer, bonusShop, fonts] {
        changer->LocaleChange();
        bonusShop->ClickOnLangChanger();
        fonts->LangChanger();
    });
}
