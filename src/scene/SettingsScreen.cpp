// The settings on the screen. The gear sits under the top bar, below the language button:
// the bar itself has no room to spare, its amounts need all of its width at the balance cap.
// The window, like the reward windows, leaves the balance in view above it; the import and
// new-game questions open over it, each with a shade of its own.
#include "scene/SettingsScreen.h"

#include <string>

#include "localization/LanguagePicker.h"
#include "localization/Languages.h"
#include "platform/AnimationPlayer.h"
#include "platform/Toggle.h"
#include "rewards/RateUsScript.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"
#include "shell/GameSettings.h"
#include "shell/ImportWindow.h"
#include "shell/ResetWindow.h"

using namespace authoring;

namespace {

// Height kept free above the settings window, whose root is the overlay layer's height less this.
// On the shortest canvas, 1280 - 150 leaves 1130, and the 1060 card centred in it has 35 units to
// spare above and below.
constexpr float kBelowBalance = 150.0f;
// Both times are shared by the settings window and the two question windows, since all three get
// their clips from AddWindowClips.
constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.22f;

// The settings card, laid out from its top edge: a title, the two switches, the ten
// languages in two columns, the rate button, export and import, a status line and the new
// game. It fits the shortest canvas (1280 units, 1130 of them below the balance).
constexpr float kCardWidth = 660.0f;
constexpr float kCardHeight = 1060.0f;
constexpr float kSide = 24.0f;                         // the card's inner margin
// Two tiles and three margins fill the card: (660 - 72) / 2 = 294, and 24 + 294 + 24 + 294 + 24 =
// 660. A full-width row is then 612, the same as two tiles with the gap between them.
constexpr float kHalf = (kCardWidth - 3 * kSide) / 2;  // a tile of a two-column row
constexpr float kFull = kCardWidth - 2 * kSide;
// The tops from here down are distances from the card's top edge, set by hand and not derived from
// each other. A taller row means moving each one below it: the switches end at 104 + 96 = 200, and
// the language title starts at 222.
constexpr float kSwitchTop = 104.0f;
constexpr float kSwitchHeight = 96.0f;
constexpr float kLanguageTitleTop = 222.0f;
// Five rows of 68 with four gaps of 12 take 388, so the list ends at 268 + 388 = 656, 24 above the
// rate button at 680. A sixth row would need another 80 units and would run into that button.
constexpr float kLanguagesTop = 268.0f;
constexpr float kLanguageHeight = 68.0f;
constexpr float kLanguageGap = 12.0f;
constexpr float kRateTop = 680.0f;
constexpr float kTransferTop = 784.0f;
constexpr float kButtonHeight = 84.0f;
constexpr float kStatusTop = 880.0f;
// The last row is 72 high and ends at 1038, 22 above the card's bottom edge at 1060. The status
// line above it ends at 880 + 82 = 962, just 4 units short of this row.
constexpr float kResetTop = 966.0f;

const Color kResetRed = Color::Hex(0xB23A2E);  // 5.9:1 against the card and white

// "<open>" and "<close>" for a window of a shade and a card; the closing one ends by calling
// `hide`.
void AddWindowClips(AnimationPlayer& player, const std::string& shade, const std::string& card, const std::string& open,
                    const std::string& close, const std::string& hide) {
    std::vector<Track> in = clips::PopIn(card, 0.85f, kOpenSeconds);
    // The shade is fully up at 60% of the opening, 0.168 s of 0.28 s. Tracks find their objects by
    // name, so `shade` and `card` must match the names BuildWindow gives them.
    in.push_back(clips::Keys(shade, TrackProperty::Alpha, {{0.0f, 0.0f}, {kOpenSeconds * 0.6f, 1.0f}}));
    std::vector<Track> out = clips::FadeOut(card, 0.92f, kCloseSeconds);
    out.push_back(clips::Keys(shade, TrackProperty::Alpha, {{0.0f, 1.0f}, {kCloseSeconds, 0.0f}}));
    player.AddClip(clips::Clip(open, kOpenSeconds, std::move(in)));
    // The event stands at the clip's very end, 0.22 s, when the shade's fade is complete; placed
    // earlier, it would hide the window in the middle of the fade. The player must also have
    // `hide` bound to a function, which the callers do right after this.
    player.AddClip(clips::Clip(close, kCloseSeconds, std::move(out), {{kCloseSeconds, hide}}));
}

// Plain pointers to objects made in the scene, handed back so that the caller can fill the card
// and add clips. The struct owns nothing and is dropped once the window is built.
struct Window {
    GameObject* root = nullptr;
    GameObject* card = nullptr;
    AnimationPlayer* player = nullptr;
};

// A window of `parent`'s size less `top`: a shade, and a card in the middle that takes
// every press on it. Authored hidden.
Window BuildWindow(Scene& scene, const std::string& name, GameObject* parent, float top, Vec2 cardSize) {
    LayoutRect below = LayoutRect::Fill();
    // With the pivot on the bottom edge, the negative height below comes off the top alone. A
    // centred pivot would take half of it from the bottom and leave a strip there without shade.
    below.pivot = {0.5f, 0.0f};
    below.size = {0.0f, -top};
    Window w;
    w.root = &scene.Create(name, parent, below);
    Shade(scene, name + "Shade", w.root);
    w.card = &Panel(scene, name + "Card", w.root, LayoutRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, cardSize), style::kPanel,
                    style::kPanelEdge, 36.0f, 5.0f);
    w.card->GetComponent<Image>()->shape.gradientTop = style::kCard;
    // The card lies over the shade, so without this a press between its buttons could go through
    // to what is behind.
    w.card->GetComponent<Image>()->blocksPointer = true;
    w.player = &w.root->AddComponent<AnimationPlayer>();
    w.root->SetActive(false);
    return w;
}

// A pill with a phrase-key caption that shrinks to fit longer languages.
Button& CaptionButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                      const std::string& key, Color fill, Color text, float size) {
    Button& button = TextButton(scene, name, parent, rect, "", fill, text, size);
    // The caption is looked up by name, so this depends on TextButton calling its label
    // "<name>Caption". The label then gets a phrase key in place of a fixed text, which lets it
    // follow the chosen language.
    Label* caption = button.gameObject().FindDescendant(name + "Caption")->GetComponent<Label>();
    caption->phraseKey = key;
    caption->minFontSize = style::kSmallSize;
    caption->gameObject().rect = Inset(0.0f, 0.0f, 18.0f);
    return button;
}

// A quiet choice: a white pill with a coloured edge and caption.
Button& OutlinedButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                       const std::string& key, Color edge, Color text) {
    Button& button = CaptionButton(scene, name, parent, rect, key, style::kCard, text, 30.0f);
    Image* plate = button.gameObject().GetComponent<Image>();
    plate->shape.stroke = edge;
    plate->shape.strokeWidth = 3.0f;
    return button;
}

// `top` is measured downwards from the card's top edge, hence the minus sign. The anchor and pivot
// share a corner, so the left tile spans 24 to 318 across the card and the right one 342 to 636,
// with 24 between them.
LayoutRect LeftTile(float top, float height) { return LayoutRect::At({0, 1}, {kSide, -top}, {kHalf, height}, {0, 1}); }
LayoutRect RightTile(float top, float height) {
    return LayoutRect::At({1, 1}, {-kSide, -top}, {kHalf, height}, {1, 1});
}

// A tile with a caption at its left and an on/off switch at its right; the whole tile is
// the button.
Button& SwitchTile(Scene& scene, const std::string& name, GameObject* card, const LayoutRect& rect,
                   const std::string& key, SwitchLook& look) {
    GameObject& tile = Panel(scene, name, card, rect, style::kCard, style::kCardEdge, 24.0f, 3.0f);
    Button& button = tile.AddComponent<Button>();
    // The caption is 294 - 150 = 144 wide and runs from 20 to 164. The switch starts at 294 - 18 -
    // 100 = 176, which leaves 12 units between them, so a wider caption would soon touch it.
    Label& caption = PhraseLabel(scene, name + "Caption", &tile,
                                 LayoutRect::At({0, 0.5f}, {20.0f, 0.0f}, {kHalf - 150.0f, 56.0f}, {0, 0.5f}), key,
                                 style::kBodySize, style::kText, true);
    caption.align = TextAlign::Left;
    caption.minFontSize = style::kSmallSize;
    GameObject& track =
        Panel(scene, name + "Switch", &tile, LayoutRect::At({1, 0.5f}, {-18.0f, 0.0f}, {100.0f, 52.0f}, {1, 0.5f}),
              style::kTeal, {0, 0, 0, 0}, 26.0f);
    // The knob starts on the right side of the track: its centre is 24 from the middle and its
    // radius 21, so it reaches 45 of the track's half width of 50 and keeps a 5-unit rim.
    GameObject& knob = Panel(scene, name + "Knob", &track, LayoutRect::At({0.5f, 0.5f}, {24.0f, 0.0f}, {42.0f, 42.0f}),
                             style::kCard, style::kCardEdge, 21.0f, 2.0f);
    knob.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    look.track = track.GetComponent<Image>();
    look.knob = &knob;
    return button;
}

// The ten languages in the cycle's order, two to a line, each row named by its language.
void BuildLanguageList(ScreenBuild& build, GameObject* card) {
    Scene& scene = build.scene;
    GameObject& list = scene.Create("LanguageList", card,
                                    LayoutRect::At({0.5f, 1.0f}, {0.0f, -kLanguagesTop},
                                                   {kFull, 5 * kLanguageHeight + 4 * kLanguageGap}, {0.5f, 1.0f}));
    auto& languages = list.AddComponent<LanguagePicker>();
    for (const LanguageInfo& language : kLanguages) {
        const int row = language.cyclePosition - 1;
        const bool left = row % 2 == 0;
        const float top = static_cast<float>(row / 2) * (kLanguageHeight + kLanguageGap);
        const std::string name(language.name);
        GameObject& plate = Panel(scene, name, &list,
                                  LayoutRect::At({left ? 0.0f : 1.0f, 1.0f}, {0.0f, -top}, {kHalf, kLanguageHeight},
                                                 {left ? 0.0f : 1.0f, 1.0f}),
                                  style::kCard, style::kCardEdge, 20.0f, 3.0f);
        Button& button = plate.AddComponent<Button>();
        Label& label = Text(scene, name + "Name", &plate, Inset(0.0f, 0.0f, 14.0f), name, style::kBodySize,
                            style::kText, TextAlign::Center, true);
        label.minFontSize = style::kSmallSize;
        const int position = language.cyclePosition;
        // The position is copied into the action, so each button keeps its own number after the
        // loop moves on. The picker is held by reference; it sits on the list, which is the parent
        // of these buttons.
        button.onClick.push_back([&languages, position] { languages.ChooseLanguage(position); });
        // Plates and names are stored by row, that is by cycle position less one, so the picker
        // can find a language's row from its position. Both arrays need room for the highest
        // position.
        languages.plates[static_cast<std::size_t>(row)] = plate.GetComponent<Image>();
        languages.names[static_cast<std::size_t>(row)] = &label;
    }
    build.settings.languages = &languages;
}

void BuildSettingsWindow(ScreenBuild& build, GameSettings& settings) {
    Scene& scene = build.scene;
    Window w = BuildWindow(scene, "SettingsWindow", build.layers.overlay, kBelowBalance, {kCardWidth, kCardHeight});
    AddWindowClips(*w.player, "SettingsWindowShade", "SettingsWindowCard", "SettingsOpen", "SettingsClose",
                   "SettingsHide");
    // Closing takes two steps: the close control calls CloseSettings, and the end of the
    // "SettingsClose" clip calls HideSettings through this binding. The name must be the same one
    // passed to AddWindowClips above.
    w.player->Bind("SettingsHide", [&settings] { settings.HideSettings(); });
    GameObject* card = w.card;

    PhraseLabel(scene, "SettingsTitle", card, FromTop(-26.0f, {kCardWidth - 200.0f, 60.0f}), "SettingsTitle",
                style::kTitleSize, style::kText, true);
    Button& close = PictureButton(scene, "SettingsClose", card,
                                  LayoutRect::At({1, 1}, {-16.0f, -16.0f}, {72.0f, 72.0f}, {1, 1}), "close.svg");
    close.onClick.push_back([&settings] { settings.CloseSettings(); });

    Button& music = SwitchTile(scene, "SettingsMusic", card, LeftTile(kSwitchTop, kSwitchHeight),
                               "SettingsMusicCaption", settings.musicSwitch);
    Button& sound = SwitchTile(scene, "SettingsSound", card, RightTile(kSwitchTop, kSwitchHeight),
                               "SettingsSoundCaption", settings.soundSwitch);
    music.onClick.push_back([&settings] { settings.OnClickMusic(); });
    sound.onClick.push_back([&settings] { settings.OnClickSound(); });

    PhraseLabel(scene, "SettingsLanguageTitle", card, FromTop(-kLanguageTitleTop, {kFull, 40.0f}),
                "SettingsLanguageTitle", style::kBodySize, style::kTextSoft, true);
    BuildLanguageList(build, card);

    Button& rate = CaptionButton(scene, "SettingsRate", card, FromTop(-kRateTop, {kFull, kButtonHeight}),
                                 "SettingsRateCaption", style::kAccent, style::kTextOnOrange, 34.0f);
    rate.gameObject().GetComponent<Image>()->shape.gradientTop = Color::Hex(0xFFAA4D);
    // The rate script sits on the button itself, but the press goes to GameSettings, which reaches
    // the script through this pointer.
    settings.rateButton = &rate.gameObject().AddComponent<RateUsScript>();
    rate.onClick.push_back([&settings] { settings.OnClickRate(); });

    Button& exportButton =
        CaptionButton(scene, "SettingsExport", card, LeftTile(kTransferTop, kButtonHeight), "SettingsExportCaption",
                      style::kTealButton, style::kTextOnAccent, style::kBodySize);
    Button& importButton =
        CaptionButton(scene, "SettingsImport", card, RightTile(kTransferTop, kButtonHeight), "SettingsImportCaption",
                      style::kTealButton, style::kTextOnAccent, style::kBodySize);
    for (Button* b : {&exportButton, &importButton})
        b->gameObject().GetComponent<Image>()->shape.gradientTop = style::kTealButtonTop;
    exportButton.onClick.push_back([&settings] { settings.OnClickExport(); });
    importButton.onClick.push_back([&settings] { settings.OnClickImport(); });

    Label& status = Text(scene, "SettingsStatus", card, FromTop(-kStatusTop, {kFull, 82.0f}), "", style::kSmallSize,
                         style::kTextSoft);
    // The line has 82 units of height for wrapped text; a longer message would run into the
    // new-game button 4 units below.
    status.wrap = true;
    settings.statusLine = &status;

    Button& reset = OutlinedButton(scene, "SettingsReset", card, FromTop(-kResetTop, {kFull, 72.0f}),
                                   "SettingsResetCaption", kResetRed, kResetRed);
    reset.onClick.push_back([&settings] { settings.OnClickReset(); });

    settings.settingsWindow = w.root;
    // BuildQuestion uses this as the parent of the question windows, so the settings window has to
    // be built before them.
    build.settings.window = w.root;
}

// A question over the settings: "<name>Window" with the clips "<name>Open" and "<name>Close"
// (whose end calls HideWindow), and its two answers at the bottom of the card, "<name>Yes"
// and "<name>No", captioned by the phrase keys "<name>YesCaption" and "<name>NoCaption".
template <class Answers>
struct Question {
    Answers* answers = nullptr;
    GameObject* card = nullptr;
    Button* yes = nullptr;
};

// `Answers` is the component that handles the question; it must offer HideWindow, OnClickYes and
// OnClickNo. `name` is the stem of the object names, clip names and phrase keys, so changing it
// means changing the phrases and whatever plays the clips too.
template <class Answers>
Question<Answers> BuildQuestion(ScreenBuild& build, const std::string& name, float cardHeight, Color yesFill,
                                Color yesText) {
    Scene& scene = build.scene;
    // The top inset is 0 because the parent, the settings window, already starts below the
    // balance. Being its child, the question also disappears when the settings are hidden.
    Window w = BuildWindow(scene, name + "Window", build.settings.window, 0.0f, {600.0f, cardHeight});
    Answers& answers = w.root->template AddComponent<Answers>();
    AddWindowClips(*w.player, name + "WindowShade", name + "WindowCard", name + "Open", name + "Close", name + "Hide");
    w.player->Bind(name + "Hide", [&answers] { answers.HideWindow(); });
    // "No" takes 32 to 112 from the card's bottom and "Yes" 132 to 224, so a card's own content
    // must end 224 above its bottom edge. For the import card that is 680 - 224 = 456 from the
    // top, and its note ends at 452.
    Button& yes = CaptionButton(scene, name + "Yes", w.card, FromBottom(132.0f, {420.0f, 92.0f}), name + "YesCaption",
                                yesFill, yesText, 34.0f);
    Button& no = OutlinedButton(scene, name + "No", w.card, FromBottom(32.0f, {320.0f, 80.0f}), name + "NoCaption",
                                style::kCardEdge, style::kTextSoft);
    yes.onClick.push_back([&answers] { answers.OnClickYes(); });
    no.onClick.push_back([&answers] { answers.OnClickNo(); });
    return {&answers, w.card, &yes};
}

void BuildImportWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    const Question<ImportWindow> q =
        BuildQuestion<ImportWindow>(build, "Import", 680.0f, style::kAccent, style::kTextOnOrange);
    q.yes->gameObject().GetComponent<Image>()->shape.gradientTop = Color::Hex(0xFFAA4D);
    ImportWindow& import = *q.answers;
    import.title = &Text(scene, "ImportTitle", q.card, FromTop(-30.0f, {540.0f, 110.0f}), "", 40.0f, style::kText,
                         TextAlign::Center, true);
    import.title->wrap = true;
    import.balance = &Text(scene, "ImportBalance", q.card, FromTop(-156.0f, {540.0f, 48.0f}), "", style::kBodySize,
                           style::kPriceText, TextAlign::Center, true);
    import.balance->minFontSize = style::kSmallestAmountSize;
    import.cats = &Text(scene, "ImportCats", q.card, FromTop(-208.0f, {540.0f, 42.0f}), "", 28.0f, style::kText);
    import.achievements =
        &Text(scene, "ImportAchievements", q.card, FromTop(-254.0f, {540.0f, 42.0f}), "", 28.0f, style::kText);
    import.note =
        &Text(scene, "ImportNote", q.card, FromTop(-312.0f, {540.0f, 140.0f}), "", style::kSmallSize, style::kTextSoft);
    import.note->wrap = true;
    import.yes = q.yes;
    build.settings.importWindow = &import;
}

void BuildResetWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    const Question<ResetWindow> q = BuildQuestion<ResetWindow>(build, "Reset", 560.0f, kResetRed, style::kTextOnAccent);
    PhraseLabel(scene, "ResetTitle", q.card, FromTop(-30.0f, {540.0f, 60.0f}), "ResetTitle", style::kTitleSize,
                style::kText, true);
    // The note ends at 110 + 210 = 320 from the top, and the "Yes" button begins at 560 - 224 =
    // 336, so 16 units are left for a taller note.
    q.answers->note =
        &Text(scene, "ResetNote", q.card, FromTop(-110.0f, {540.0f, 210.0f}), "", 28.0f, style::kTextSoft);
    q.answers->note->wrap = true;
    build.settings.resetWindow = q.answers;
}

// The gear, round like the language button and under it, clear of the boost panel and the
// present beside them.
void BuildGear(ScreenBuild& build, GameSettings& settings) {
    Button& button = KnobButton(build.scene, "SettingsButton", build.layers.hud,
                                LayoutRect::At({0.0f, 1.0f}, {22.0f, -272.0f}, {84.0f, 84.0f}, {0.0f, 1.0f}),
                                "SettingsIcon", "settings.svg");
    button.onClick.push_back([&settings] { settings.OpenSettings(); });
    build.settings.button = &button;
}

}  // namespace

// The order matters: the settings component comes first because the gear and the window capture it
// in their actions, then the settings window, then the questions that stand inside it.
void SettingsScreen::Author(ScreenBuild& build) {
    const LayoutRect none = LayoutRect::At({0, 0}, {0, 0}, {0, 0});
    GameSettings& settings = build.scene.Create("Settings", build.layers.logic, none).AddComponent<GameSettings>();
    build.settings.settings = &settings;
    BuildGear(build, settings);
    BuildSettingsWindow(build, settings);
    BuildImportWindow(build);
    BuildResetWindow(build);
    // These pointers can be set only now, as the question windows are built after the settings
    // component they are handed to.
    settings.importWindow = build.settings.importWindow;
    settings.resetWindow = build.settings.resetWindow;
}

// Connects the settings to objects that other screens publish in `build`, so it has to run after
// those screens are authored as well as after Author here.
void SettingsScreen::Wire(ScreenBuild& build) {
    GameSettings& settings = *build.settings.settings;
    // The music switch works on the Toggle that the economy's refs already hold; no second one is
    // made here, so there is a single music state to keep in step.
    settings.musicToggle = build.economy.musicToggle->GetComponent<Toggle>();
    settings.soundEffects = build.sound.effects;
    // The settings, the import window and the reset window all get the same save object, so
    // export, import and new game deal with one saved game.
    settings.save = build.persistence.save;
    build.settings.importWindow->save = build.persistence.save;
    build.settings.resetWindow->save = build.persistence.save;
    LanguagePicker& languages = *build.settings.languages;
    languages.localeChanger = build.language.localeChanger;
    languages.bonusShop = build.bonusShop.shop;
    languages.fonts = build.language.fonts;
    build.menu.menu->objSettingsWindow = build.settings.window;
}
