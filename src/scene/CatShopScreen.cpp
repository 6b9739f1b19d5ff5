// The cat shop: the shop list in the cats panel, and the cat window with its bonus window
// and purchase popups.
#include "scene/CatShopScreen.h"

#include <string>

#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/ScrollView.h"
#include "scene/Authoring.h"
#include "scene/CardHugsContent.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"
#include "shop/BonusShopOpen.h"
#include "shop/ButtShop2.h"
#include "shop/NewShopWindow.h"
#include "shop/NotEnoughMoneyToBuy.h"
#include "shop/ScrollDownSc.h"
#include "shop/ShopButtons.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPanelButUpdate.h"
#include "shop/ShopPanelButtonsActive.h"

using namespace authoring;

namespace {

constexpr float kRowHeight = 150.0f;
constexpr float kRowGap = 12.0f;
// The list hangs from just below its panel's header (80 px and a rule): the fitting gives
// its height and how far it stands above this hook, so the hook is that far lower.
constexpr float kListTop = 91.0f;
constexpr float kListFitLift = 107.0f;
constexpr float kArrowRoom = 72.0f;  // below the list, for the scroll-down arrow
// Popups start just above the buy buttons of the cat window and the bonus window, whatever
// the window's place on the screen.
constexpr float kPopupY = 160.0f;

// Names of objects the clips animate.
constexpr const char* kBonusWindow = "BonusWindow";

constexpr float kCatWindowCloseSeconds = 0.25f;
// Shorter than the cat window's close, so a bonus window closed together with the cat
// window is hidden before the cat window goes.
constexpr float kBonusWindowCloseSeconds = 0.2f;

// The windows' clips. Operations their events call:
//   cat window "OpenShop"                       GetCatsValue
//   cat window "CloseShop"                      OnClickUpdate, SetActiveMenuFalse
//   cat window / bonus window "CloseBonusShop"  HideBonusWindow
//   bonus window "OpenBonusPan"                 GetBonusValueFromCats
void AddCatWindowClips(AnimationPlayer& catWindow) {
    static const auto open = clips::Clip("OpenShop", 0.25f, clips::PopIn("", 0.85f, 0.25f), {{0.0f, "GetCatsValue"}});
    // Rows refresh as the window leaves, so the list shows what was just bought.
    static const auto close =
        clips::Clip("CloseShop", kCatWindowCloseSeconds, clips::FadeOut("", 0.9f, kCatWindowCloseSeconds),
                    {{0.0f, "OnClickUpdate"}, {kCatWindowCloseSeconds, "SetActiveMenuFalse"}});
    // Played here by the bonus window's close control; it also holds the cat window itself
    // at rest in case it cut the cat window's opening short.
    static const auto closeBonus = [] {
        auto tracks = clips::FadeOut(kBonusWindow, 0.92f, kBonusWindowCloseSeconds);
        tracks.push_back(clips::Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}}));
        tracks.push_back(clips::Keys("", TrackProperty::Scale, {{0.0f, 1.0f}}));
        return clips::Clip("CloseBonusShop", kBonusWindowCloseSeconds, std::move(tracks),
                           {{kBonusWindowCloseSeconds, "HideBonusWindow"}});
    }();
    catWindow.AddClip(open);
    catWindow.AddClip(close);
    catWindow.AddClip(closeBonus);
}

void AddBonusWindowClips(AnimationPlayer& bonusWindow) {
    static const auto open =
        clips::Clip("OpenBonusPan", 0.22f, clips::PopIn("", 0.88f, 0.22f), {{0.0f, "GetBonusValueFromCats"}});
    static const auto close =
        clips::Clip("CloseBonusShop", kBonusWindowCloseSeconds, clips::FadeOut("", 0.92f, kBonusWindowCloseSeconds),
                    {{kBonusWindowCloseSeconds, "HideBonusWindow"}});
    bonusWindow.AddClip(open);
    bonusWindow.AddClip(close);
}

// ---- the shop list ---------------------------------------------------------------------

void BuildShopList(ScreenBuild& build) {
    CatShopRefs& refs = build.catShop;
    Scene& scene = build.scene;
    GameObject* body = build.menu.panelBodies[0];
    GameObject* card = body->parent();
    GameObject& area =
        scene.Create("ShopListArea", body,
                     LayoutRect::At({0.5f, 1.0f}, {0.0f, -(kListTop + kListFitLift)}, {704.0f, 0.0f}, {0.5f, 1.0f}));
    GameObject& list = scene.Create("ShopList", &area,
                                    LayoutRect::At({0.5f, 1.0f}, {0.0f, kListFitLift}, {698.0f, 785.0f}, {0.5f, 1.0f}));
    auto& scroll = list.AddComponent<ScrollView>();
    GameObject& content = scene.Create("ShopListContent", &list, LayoutRect::Fill());
    content.rect.size.y = 16.0f * (kRowHeight + kRowGap) + kRowGap;
    scroll.content = &content;

    auto& updater = list.AddComponent<ShopPanelButUpdate>();
    auto& unlocker = list.AddComponent<ShopPanelButtonsActive>();
    for (int i = 0; i < 16; ++i) {
        const std::string name = std::to_string(i);
        GameObject& row =
            Panel(scene, name, &content,
                  FromTop(-kRowGap - static_cast<float>(i) * (kRowHeight + kRowGap), {666.0f, kRowHeight}),
                  style::kCard, style::kCardEdge, 26.0f, 3.0f);
        auto& button = row.AddComponent<Button>();
        button.interactable = i == 0;  // each further row opens once the cat before it is bought
        button.disabledTint = {0.86f, 0.83f, 0.8f, 1.0f};

        GameObject& ring =
            Panel(scene, "PortraitRing" + name, &row, LayoutRect::At({0.0f, 0.5f}, {82.0f, 0.0f}, {124.0f, 124.0f}),
                  Color::Hex(0xFFE9CC), style::kCardEdge, 62.0f, 3.0f);
        ring.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
        GameObject& portrait =
            Picture(scene, "Portrait" + name, &ring, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {112.0f, 112.0f}),
                    "portrait_placeholder.svg");
        // Name and level share the first line; the output has the whole second line, room
        // for the largest amount at a readable size.
        Label& catName = Text(scene, "Name" + name, &row,
                              LayoutRect::At({0.0f, 0.5f}, {166.0f, 30.0f}, {312.0f, 50.0f}, {0.0f, 0.5f}), "???",
                              34.0f, style::kText, TextAlign::Left, true);
        Label& level = Text(scene, "Level" + name, &row,
                            LayoutRect::At({1.0f, 0.5f}, {-22.0f, 30.0f}, {160.0f, 40.0f}, {1.0f, 0.5f}), "",
                            style::kSmallSize + 2.0f, style::kTextSoft, TextAlign::Right);
        Label& output = Text(scene, "Output" + name, &row,
                             LayoutRect::At({0.0f, 0.5f}, {166.0f, -30.0f}, {478.0f, 50.0f}, {0.0f, 0.5f}), "???",
                             28.0f, style::kTealText, TextAlign::Left, true);
        output.minFontSize = style::kSmallestAmountSize;

        auto& rowView = row.AddComponent<ShopButtons>();
        rowView.sprite = "portrait_placeholder.svg";
        rowView.allElementButton = {&portrait, &catName.gameObject(), &level.gameObject(), &output.gameObject()};
        auto& press = row.AddComponent<ButtShop2>();
        button.onClick.push_back([&press] { press.OnClick(); });

        refs.rowButtons[i] = &button;
        refs.rows[i] = &rowView;
        updater.Button[i] = &rowView;
    }
    unlocker.allButtonsShop = refs.rowButtons;

    GameObject& arrow = Picture(scene, "ShopArrow", card, FromBottom(10.0f, {56.0f, 56.0f}), "arrow_down.svg");
    // On tall screens the fitted list is shorter than the panel: the card ends below it.
    auto& hug = card->AddComponent<CardHugsContent>();
    hug.content = &list;
    hug.margin = kArrowRoom;
    auto& fit = list.AddComponent<ScrollDownSc>();
    fit.scroll = &scroll;
    fit.arrow = &arrow;
    fit.shopPanelRT = &list.rect;

    refs.rowUnlocker = &unlocker;
    refs.rowUpdater = &updater;
    refs.shopList = &list;
}

// ---- the cat window and its bonus window ----------------------------------------------------

void BuildBonusWindow(ScreenBuild& build, GameObject& catWindow) {
    Scene& scene = build.scene;
    ShopPanel& shop = *build.catShop.shopPanel;
    GameObject& window = scene.Create("BonusWindow", &catWindow, LayoutRect::Fill());
    auto& player = window.AddComponent<AnimationPlayer>();
    AddBonusWindowClips(player);
    player.Bind("GetBonusValueFromCats", [&shop] { shop.GetBonusValueFromCats(); });
    player.Bind("HideBonusWindow", [&window] { window.SetActive(false); });
    WindowCardLayout layout;
    layout.shadeName = "BonusShade";
    layout.cardName = "BonusCard";
    layout.cardRect = FromBottom(15.0f, {640.0f, 830.0f});
    layout.cardEdge = style::kAccent;
    layout.titleName = "BonusTitle";
    layout.titleRect = FromTop(-24.0f, {470.0f, 96.0f});
    layout.titleSize = 34.0f;
    layout.titleWraps = true;
    layout.closeName = "BonusClose";
    layout.closeRect = LayoutRect::At({1.0f, 1.0f}, {-46.0f, -46.0f}, {64.0f, 64.0f});
    layout.frameName = "BonusPictureFrame";
    layout.frameRect = FromTop(-130.0f, {320.0f, 290.0f});
    layout.frameCorner = 28.0f;
    layout.pictureName = "BonusImage";
    layout.pictureRect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {290.0f, 260.0f});
    const WindowCard windowCard = AddWindowCard(scene, window, layout);
    GameObject& card = *windowCard.card;
    Label& title = *windowCard.title;
    GameObject& image = *windowCard.picture;
    GameObject& flash = *windowCard.flash;
    windowCard.close->onClick.push_back([&shop] { shop.CloseBonusPanel(); });
    Label& description =
        Text(scene, "BonusDescription", &card, FromTop(-432.0f, {560.0f, 130.0f}), "", 28.0f, style::kTextSoft);
    description.wrap = true;
    Label& price = Text(scene, "BonusPrice", &card, FromBottom(185.0f, {560.0f, 44.0f}), "", 32.0f, style::kPriceText,
                        TextAlign::Center, true);
    price.minFontSize = style::kSmallestAmountSize;
    Button& buy = PhraseButton(scene, "BuyBonusButton", &card, FromBottom(25.0f, {380.0f, 96.0f}), "ShopBuyButton");
    buy.onClick.push_back([&shop] { shop.BuyBonus(); });

    shop.newPanel = &window;
    shop.newPanelAnim = &player;
    shop.imgWindowBonus = &image;
    shop.textNameBonus = &title.gameObject();
    shop.textDescriptionBonus = &description.gameObject();
    shop.textCostBonus = &price.gameObject();
    shop.buttonBuyBonus = &buy.gameObject();
    shop.flashPanelBonus = &flash;
    shop.spriteQuestNonButt = "secret_question.svg";
    window.SetActive(false);
    build.catShop.bonusWindow = &window;
}

void BuildCatWindow(ScreenBuild& build) {
    CatShopRefs& refs = build.catShop;
    Scene& scene = build.scene;
    GameObject& window =
        scene.Create("CatWindow", build.layers.windows, LayoutRect::At({0.5f, 0.5f}, {0.0f, 35.0f}, {698.0f, 950.0f}));
    auto& shop = window.AddComponent<ShopPanel>();
    refs.shopPanel = &shop;
    auto& player = window.AddComponent<AnimationPlayer>();
    AddCatWindowClips(player);
    player.Bind("GetCatsValue", [&shop] { shop.GetCatsValue(); });
    player.Bind("SetActiveMenuFalse", [&shop] { shop.SetActiveMenuFalse(); });
    ShopPanelButUpdate* rows = refs.rowUpdater;
    player.Bind("OnClickUpdate", [rows] { rows->OnClickUpdate(); });
    window.AddComponent<NewShopWindow>().thisPanelRT = &window.rect;
    WindowCardLayout layout;
    layout.shadeName = "CatWindowShade";
    layout.cardName = "CatCard";
    layout.cardRect = LayoutRect::Fill();
    layout.cardBlocksPointer = true;
    layout.titleName = "CatName";
    layout.titleRect = FromTop(-26.0f, {540.0f, 64.0f});
    layout.closeName = "CatClose";
    layout.closeRect = LayoutRect::At({1.0f, 1.0f}, {-50.0f, -50.0f}, {68.0f, 68.0f});
    layout.frameName = "CatPictureFrame";
    layout.frameRect = FromTop(-104.0f, {400.0f, 320.0f});
    layout.frameCorner = 32.0f;
    layout.pictureName = "CatPicture";
    layout.pictureRect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {360.0f, 290.0f});
    layout.picture = "question.svg";
    const WindowCard windowCard = AddWindowCard(scene, window, layout);
    GameObject& card = *windowCard.card;
    Label& name = *windowCard.title;
    GameObject& picture = *windowCard.picture;
    GameObject& flash = *windowCard.flash;
    windowCard.close->onClick.push_back([&shop] { shop.CloseShopPanel(); });

    GameObject& stats = Panel(scene, "CatStats", &card, FromTop(-440.0f, {600.0f, 150.0f}), style::kCard,
                              style::kCardEdge, 24.0f, 3.0f);
    Label& level = Text(scene, "CatLevel", &stats, FromTop(-10.0f, {560.0f, 40.0f}), "", 30.0f, style::kTextSoft);
    Label& output = Text(scene, "CatOutput", &stats, FromTop(-54.0f, {560.0f, 44.0f}), "", 32.0f, style::kTealText,
                         TextAlign::Center, true);
    Label& price = Text(scene, "CatPrice", &stats, FromTop(-100.0f, {560.0f, 44.0f}), "", 32.0f, style::kPriceText,
                        TextAlign::Center, true);
    output.minFontSize = price.minFontSize = style::kSmallestAmountSize;

    PhraseLabel(scene, "CatUpgradesTitle", &card, FromTop(-600.0f, {600.0f, 36.0f}), "ShopUpgrades",
                style::kSmallSize + 2.0f, style::kTextSoft, true);
    std::array<GameObject*, 4> bonusButtons{};
    std::array<BonusShopOpen*, 4> bonusOpeners{};
    for (int k = 0; k < 4; ++k) {
        const float x = -225.0f + 150.0f * static_cast<float>(k);
        GameObject& b = Picture(scene, std::to_string(k + 1), &card, FromTop(-640.0f, {120.0f, 120.0f}, x), "");
        auto& button = b.AddComponent<Button>();
        button.interactable = false;
        // Locked and bought states have pictures of their own; no extra dimming.
        button.disabledTint = {1, 1, 1, 1};
        bonusOpeners[k] = &b.AddComponent<BonusShopOpen>();
        BonusShopOpen* opener = bonusOpeners[k];
        button.onClick.push_back([opener] { opener->OnClick(); });
        bonusButtons[k] = &b;
    }
    bonusButtons[3]->GetComponent<Button>()->onClick.push_back([&shop] { shop.ClickFourBonusButton(); });

    Button& buy = PhraseButton(scene, "BuyButton", &card, FromBottom(40.0f, {380.0f, 96.0f}), "ShopBuyButton");
    Picture(scene, "BuyCoin", &buy.gameObject(), LayoutRect::At({0.0f, 0.5f}, {58.0f, 0.0f}, {54.0f, 54.0f}),
            "coin.svg");
    buy.onClick.push_back([&shop] { shop.LevelUp(); });

    shop.ShopPanelObj = &window;
    shop.allButtonsShop = refs.rowButtons;
    shop.imgWindow = &picture;
    shop.textName = &name.gameObject();
    shop.textLvl = &level.gameObject();
    shop.textDps = &output.gameObject();
    shop.textCost = &price.gameObject();
    shop.flashPanel = &flash;
    shop.spriteQuest = "question.svg";
    shop.bonusButtonOne = bonusButtons[0];
    shop.bonusButtonTwo = bonusButtons[1];
    shop.bonusButtonThree = bonusButtons[2];
    shop.bonusButtonFour = bonusButtons[3];
    // catWalkerObj (walking cats) and donatShopPanelObj (bonus shop) are wired by their pieces.

    refs.catWindow = &window;
    BuildBonusWindow(build, window);
    for (BonusShopOpen* opener : bonusOpeners) opener->newPanel = refs.bonusWindow;
    player.Bind("HideBonusWindow", [bonus = refs.bonusWindow] { bonus->SetActive(false); });
    for (ShopButtons* row : refs.rows) row->gameObject().GetComponent<ButtShop2>()->shoppanel = &window;
    window.SetActive(false);
}

// Seven "bought" and seven "not enough" popups in the cat window, authored shown so that
// their first start (when the window first opens) hides them.
void BuildPopups(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& anchor = scene.Create("ShopPopups", build.catShop.catWindow,
                                      LayoutRect::At({0.5f, 0.0f}, {0.0f, kPopupY}, {600.0f, 48.0f}));
    ShopPanel& shop = *build.catShop.shopPanel;
    for (int k = 0; k < 7; ++k) {
        for (int kind = 0; kind < 2; ++kind) {
            const std::string name = (kind == 0 ? "BoughtPopup" : "NotEnoughPopup") + std::to_string(k + 1);
            Label& label = PhraseLabel(scene, name, &anchor, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {600.0f, 48.0f}),
                                       kind == 0 ? "ShopBought" : "ShopNotEnough", 34.0f, style::kText, true);
            label.gameObject().AddComponent<NotEnoughMoneyToBuy>();
            (kind == 0 ? shop.boughtPref : shop.notEngMonPref)[k] = &label.gameObject();
        }
    }
}

}  // namespace

void CatShopScreen::Author(ScreenBuild& build) {
    // The chosen cat and bonus belong to one screen; a new screen starts them afresh.
    ShopPanel::numberCat = 0;
    ShopPanel::numberBonus = 0;
    BuildShopList(build);
    BuildCatWindow(build);
    BuildPopups(build);
}

void CatShopScreen::Wire(ScreenBuild& build) {
    const CatShopRefs& refs = build.catShop;
    refs.shopPanel->allCats = build.economy.catRecords;
    refs.rowUnlocker->allCats = build.economy.catRecords;

    ButtonShop& menu = *build.menu.menu;
    menu.objPanShopWindow = refs.catWindow;
    menu.objBonusPanelShop = refs.bonusWindow;
    menu.objPanShopScript = refs.rowUnlocker;
    menu.ButtonsScript = refs.rows;
}
