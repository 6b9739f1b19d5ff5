// The main menu bar and its four panels.
#include "scene/MenuScreen.h"

#include <array>
#include <string>

#include "achievements/RealAchievHolder.h"
#include "platform/AnimationPlayer.h"
#include "platform/Canvas.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"
#include "shell/AchievementsBadge.h"
#include "shell/ButtonShop.h"
#include "shell/CatnipBadge.h"
#include "shell/MenuTabMarker.h"

namespace {

struct PanelEntry {
    const char* name;
    const char* titleKey;
};
constexpr PanelEntry kPanels[4] = {
    {"CatsPanel", "PanelTitleCats"},
    {"AchievementsPanel", "PanelTitleAchievements"},
    {"CatnipPanel", "PanelTitleCatnip"},
    {"BonusShopPanel", "PanelTitleBonus"},
};

struct MenuButtonEntry {
    const char* name;
    const char* icon;
    const char* captionKey;
};
constexpr MenuButtonEntry kMenuButtons[4] = {
    {"MenuCats", "menu_cats.svg", "MenuCaptionCats"},
    {"MenuAchievements", "menu_achievements.svg", "MenuCaptionAchievements"},
    {"MenuCatnip", "menu_catnip.svg", "MenuCaptionCatnip"},
    {"MenuBonus", "menu_bonus.svg", "MenuCaptionBonus"},
};

// The bar is 190 px tall; panels fill the space between it and the top bar (which ends 126
// px below the top), whatever the height of the screen.
constexpr float kBarHeight = 190.0f;
constexpr float kPanelBottom = 196.0f;
constexpr float kPanelTop = 132.0f;
// The bar's back reaches this far below the screen's lower edge (under a gesture bar).
constexpr float kBarBelow = 240.0f;
const Color kMenuButtonFill = Color::Hex(0x94613B);
const Color kOpenTabFill = Color::Hex(0xFFE9CC);
constexpr float kPanelSeconds = 0.2f;
const Color kBadgeFill = Color::Hex(0xD8362B);

// "Open" fades a panel in as it rises into place; "Close" does the reverse and ends in
// SetActiveMenuFalse.
void AddPanelClips(AnimationPlayer& panel) {
    using clips::Keys;
    static const auto open = clips::Clip("Open", kPanelSeconds,
                                         {Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {kPanelSeconds, 1.0f}}),
                                          Keys("", TrackProperty::OffsetY, {{0.0f, -40.0f}, {kPanelSeconds, 0.0f}})});
    static const auto close = clips::Clip("Close", kPanelSeconds,
                                          {Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {kPanelSeconds, 0.0f}}),
                                           Keys("", TrackProperty::OffsetY, {{0.0f, 0.0f}, {kPanelSeconds, -40.0f}})},
                                          {{kPanelSeconds, "SetActiveMenuFalse"}});
    panel.AddClip(open);
    panel.AddClip(close);
}

// Returns the panels' close controls, which the menu bar binds.
std::array<Button*, 4> BuildPanels(ScreenBuild& build) {
    Scene& scene = build.scene;
    std::array<Button*, 4> closeButtons{};
    for (int k = 0; k < 4; ++k) {
        const PanelEntry& entry = kPanels[k];
        // Full-screen and always active; whether it is open is its drawing layer.
        GameObject& panel = scene.Create(entry.name, build.layers.panels, LayoutRect::Fill());
        panel.AddComponent<Canvas>().drawingEnabled = false;
        auto& player = panel.AddComponent<AnimationPlayer>();
        AddPanelClips(player);
        auto& own = panel.AddComponent<ButtonShop>();
        player.Bind("SetActiveMenuFalse", [&own] { own.SetActiveMenuFalse(); });

        LayoutRect cardRect;
        cardRect.minAnchor = {0.5f, 0.0f};
        cardRect.maxAnchor = {0.5f, 1.0f};
        cardRect.pivot = {0.5f, 1.0f};
        cardRect.size = {704.0f, -(kPanelTop + kPanelBottom)};
        cardRect.localPosition = {0.0f, -kPanelTop};
        GameObject& card = authoring::Panel(scene, std::string(entry.name) + "Card", &panel, cardRect, style::kPanel,
                                            style::kPanelEdge, style::kCorner, 5.0f);
        card.GetComponent<Image>()->blocksPointer = true;
        // Content goes below the header, so on tall screens, where the shop list grows, the
        // title still sits on top of it.
        GameObject& body = scene.Create(std::string(entry.name) + "Body", &card, LayoutRect::Fill());
        GameObject& header =
            authoring::Panel(scene, std::string(entry.name) + "Header", &card,
                             LayoutRect::At({0.5f, 1.0f}, {0.0f, -5.0f}, {694.0f, 80.0f}, {0.5f, 1.0f}), style::kPanel,
                             {0, 0, 0, 0}, style::kCorner - 4.0f);
        header.GetComponent<Image>()->blocksPointer = true;
        Label& title = authoring::Text(scene, std::string(entry.name) + "Title", &card,
                                       LayoutRect::At({0.5f, 1.0f}, {0.0f, -14.0f}, {520.0f, 64.0f}, {0.5f, 1.0f}), "",
                                       style::kTitleSize, style::kText, TextAlign::Center, true);
        title.phraseKey = entry.titleKey;
        authoring::Panel(scene, std::string(entry.name) + "Rule", &card,
                         LayoutRect::At({0.5f, 1.0f}, {0.0f, -78.0f}, {640.0f, 4.0f}, {0.5f, 1.0f}), style::kCardEdge,
                         {0, 0, 0, 0}, 2.0f);
        Button& close =
            authoring::PictureButton(scene, std::string(entry.name) + "Close", &card,
                                     LayoutRect::At({1.0f, 1.0f}, {-50.0f, -46.0f}, {68.0f, 68.0f}), "close.svg");

        // Panels whose content comes later show their emblem softly, not a bare card.
        if (k > 0) {
            GameObject& emblem = authoring::Picture(scene, std::string(entry.name) + "Emblem", &body,
                                                    LayoutRect::At({0.5f, 0.5f}, {0.0f, -30.0f}, {320.0f, 320.0f}),
                                                    kMenuButtons[k].icon);
            emblem.GetComponent<Image>()->color = Color{1, 1, 1, 0.22f};
        }

        build.menu.panels[k] = &panel;
        build.menu.panelBodies[k] = &body;
        build.menu.panelTopLine = &card;
        closeButtons[k] = &close;
    }
    return closeButtons;
}

// A red dot on a menu button's upper right corner, over its icon: "MenuAchievementsBadge"
// with the number of achievements to claim, "MenuCatnipBadge" with a "!" while a catnip row
// can be bought. Hidden until its component (wired later) shows it; it takes no presses.
void BuildBadge(Scene& scene, GameObject& menuButton) {
    GameObject& badge = authoring::Panel(scene, menuButton.name() + "Badge", &menuButton,
                                         LayoutRect::At({1.0f, 1.0f}, {-22.0f, -22.0f}, {54.0f, 54.0f}), kBadgeFill,
                                         style::kTextOnAccent, 27.0f, 4.0f);
    badge.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    authoring::Text(scene, menuButton.name() + "BadgeCount", &badge, authoring::Inset(4.0f, 4.0f, 4.0f), "!", 28.0f,
                    style::kTextOnAccent, TextAlign::Center, true);
    badge.SetActive(false);
}

void BuildMenuBar(ScreenBuild& build, const std::array<Button*, 4>& closeButtons) {
    Scene& scene = build.scene;
    GameObject& bar =
        scene.Create("ButtonShop", build.layers.menuBar,
                     LayoutRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {kReferenceWidth, kBarHeight}, {0.5f, 0.0f}));
    auto& menu = bar.AddComponent<ButtonShop>();
    // Reaches below the screen so only its rounded top shows, also under a gesture bar
    // below the safe area and below the canvas on the tallest screens.
    GameObject& back = authoring::Panel(scene, "MenuBarBack", &bar,
                                        LayoutRect::At({0.5f, 0.0f}, {0.0f, -kBarBelow},
                                                       {kReferenceWidth + 24.0f, kBarHeight + kBarBelow}, {0.5f, 0.0f}),
                                        style::kBar, style::kAccentDark, 40.0f, 5.0f);
    back.GetComponent<Image>()->blocksPointer = true;
    back.drawsBeyondCanvas = true;
    auto& marker = bar.AddComponent<MenuTabMarker>();

    std::array<GameObject*, 4> buttons{};
    for (int k = 0; k < 4; ++k) {
        const MenuButtonEntry& entry = kMenuButtons[k];
        const float x = 90.0f + 180.0f * static_cast<float>(k);
        GameObject& object =
            authoring::Panel(scene, entry.name, &bar, LayoutRect::At({0.0f, 0.0f}, {x, 96.0f}, {166.0f, 166.0f}),
                             kMenuButtonFill, {0, 0, 0, 0}, 30.0f);
        auto& button = object.AddComponent<Button>();
        // The buttons lock for a moment after every press; a deep grey would flicker.
        button.disabledTint = {0.94f, 0.94f, 0.94f, 1.0f};
        authoring::Picture(scene, std::string(entry.name) + "Icon", &object,
                           LayoutRect::At({0.5f, 1.0f}, {0.0f, -8.0f}, {104.0f, 104.0f}, {0.5f, 1.0f}), entry.icon);
        Label& caption = authoring::Text(scene, std::string(entry.name) + "Caption", &object,
                                         LayoutRect::At({0.5f, 0.0f}, {0.0f, 10.0f}, {166.0f, 40.0f}, {0.5f, 0.0f}), "",
                                         style::kSmallSize, style::kTextOnAccent, TextAlign::Center, true);
        caption.phraseKey = entry.captionKey;
        buttons[k] = &object;
        marker.buttons[static_cast<size_t>(k)] = object.GetComponent<Image>();
        if (k == 1 || k == 2) BuildBadge(scene, object);
        marker.captions[static_cast<size_t>(k)] = &caption;
    }
    buttons[0]->GetComponent<Button>()->onClick.push_back([&menu] { menu.OnClickButtonShop(); });
    buttons[1]->GetComponent<Button>()->onClick.push_back([&menu] { menu.OnClickButtonAhiev(); });
    buttons[2]->GetComponent<Button>()->onClick.push_back([&menu] { menu.OnClickButtonPFCShop(); });
    buttons[3]->GetComponent<Button>()->onClick.push_back([&menu] { menu.OnClickButtonDonat(); });

    menu.objButtShop = buttons[0];
    menu.objButtAchiv = buttons[1];
    menu.objButtPFCShop = buttons[2];
    menu.objButtDonat = buttons[3];
    const auto& panels = build.menu.panels;
    menu.objPanShop = panels[0];
    menu.objPanAchiv = panels[1];
    menu.objPanPFCShop = panels[2];
    menu.objPanDonat = panels[3];
    menu.objPanShopCanvas = panels[0]->GetComponent<Canvas>();
    menu.objPanAchivCanvas = panels[1]->GetComponent<Canvas>();
    menu.objPanPFCShopCanvas = panels[2]->GetComponent<Canvas>();
    menu.objPanDonatCanvas = panels[3]->GetComponent<Canvas>();
    marker.panels = {menu.objPanShopCanvas, menu.objPanAchivCanvas, menu.objPanPFCShopCanvas, menu.objPanDonatCanvas};
    marker.closedFill = kMenuButtonFill;
    marker.closedCaption = style::kTextOnAccent;
    marker.openFill = kOpenTabFill;
    marker.openEdge = style::kAccent;
    marker.openCaption = style::kText;
    // The panels' contents and the windows wire themselves to the menu in their own pieces.

    closeButtons[0]->onClick.push_back([&menu] { menu.CloseShopPanButt(); });
    closeButtons[1]->onClick.push_back([&menu] { menu.CloseAchievPanButt(); });
    closeButtons[2]->onClick.push_back([&menu] { menu.ClosePFCPanButt(); });
    closeButtons[3]->onClick.push_back([&menu] { menu.CloseDonatPanButt(); });

    build.menu.menu = &menu;
    build.menu.menuBar = &bar;
    build.menu.menuButtons = buttons;
}

}  // namespace

void MenuScreen::Author(ScreenBuild& build) { BuildMenuBar(build, BuildPanels(build)); }

// The menu reaches what it opens and refreshes through the slots that the panels' contents
// and the windows fill in their own Wire; its badges follow the achievements and the ladder.
void MenuScreen::Wire(ScreenBuild& build) {
    GameObject& trophies = *build.menu.menuButtons[1];
    auto& claims = trophies.AddComponent<AchievementsBadge>();
    claims.holder = build.achievements.holder;
    claims.clicker = build.economy.clicker;
    claims.cats = build.economy.catRecords;
    claims.badge = trophies.FindDescendant("MenuAchievementsBadge");
    claims.count = trophies.FindDescendant("MenuAchievementsBadgeCount")->GetComponent<Label>();
    GameObject& catnip = *build.menu.menuButtons[2];
    auto& ladder = catnip.AddComponent<CatnipBadge>();
    ladder.ladder = build.catnip.ladder;
    ladder.badge = catnip.FindDescendant("MenuCatnipBadge");
}
