// The cat shop: the shop list in the cats panel, and the cat window with its bonus window
// and purchase popups.
#include "scene/CatShopScreen.h"

#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "platform/ScrollView.h"
#include "scene/Authoring.h"
#include "scene/BulkBuyCaptions.h"
#include "scene/BuyButtonLook.h"
#include "scene/Clips.h"
#include "scene/FitBelow.h"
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
#include "shop/ShopRowPrice.h"

using namespace authoring;

namespace {

constexpr float kRowHeight = 150.0f;
constexpr float kRowGap = 12.0f;
// The list hangs from just below its panel's header (80 px and a rule): the fitting gives
// its height and how far it stands above this hook, so the hook is that far lower.
constexpr float kListTop = 91.0f;
constexpr float kListFitLift = 107.0f;
constexpr float kArrowGap = 6.0f;  // between the list and the scroll-down arrow
// A price the balance does not pay yet: a soft grey that still reads at 4.5:1 on the row.
const Color kShortPriceText = Color::Hex(0x7D6F66);
// Popups rise over the lower part of the picture, in the cat window and in the bonus
// window alike (both hang from the window's top).
constexpr float kPopupFromTop = 300.0f;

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
        // Name and level share the first line; the output and the next level's price have a
        // whole line each, room for the largest amounts at a readable size.
        Label& catName = Text(scene, "Name" + name, &row,
                              LayoutRect::At({0.0f, 0.5f}, {166.0f, 40.0f}, {312.0f, 50.0f}, {0.0f, 0.5f}), "???",
                              34.0f, style::kText, TextAlign::Left, true);
        Label& level = Text(scene, "Level" + name, &row,
                            LayoutRect::At({1.0f, 0.5f}, {-22.0f, 40.0f}, {160.0f, 40.0f}, {1.0f, 0.5f}), "",
                            style::kSmallSize + 2.0f, style::kTextSoft, TextAlign::Right);
        Label& output = Text(scene, "Output" + name, &row,
                             LayoutRect::At({0.0f, 0.5f}, {166.0f, -8.0f}, {478.0f, 40.0f}, {0.0f, 0.5f}), "???", 28.0f,
                             style::kTealText, TextAlign::Left, true);
        output.minFontSize = style::kSmallestAmountSize;
        GameObject& coin =
            Picture(scene, "PriceCoin" + name, &row,
                    LayoutRect::At({0.0f, 0.5f}, {166.0f, -48.0f}, {32.0f, 32.0f}, {0.0f, 0.5f}), "coin.svg");
        Label& price = Text(scene, "Price" + name, &row,
                            LayoutRect::At({0.0f, 0.5f}, {206.0f, -48.0f}, {438.0f, 38.0f}, {0.0f, 0.5f}), "", 26.0f,
                            style::kPriceText, TextAlign::Left, true);
        price.minFontSize = style::kSmallestAmountSize;

        auto& rowView = row.AddComponent<ShopButtons>();
        rowView.sprite = "portrait_placeholder.svg";
        rowView.allElementButton = {&portrait, &catName.gameObject(), &level.gameObject(), &output.gameObject()};
        auto& rowPrice = row.AddComponent<ShopRowPrice>();
        rowPrice.row = &rowView;
        rowPrice.rowButton = &button;
        rowPrice.price = &price;
        rowPrice.coin = &coin;
        rowPrice.affordableColor = style::kPriceText;
        rowPrice.shortColor = kShortPriceText;
        auto& press = row.AddComponent<ButtShop2>();
        button.onClick.push_back([&press] { press.OnClick(); });

        refs.rowButtons[i] = &button;
        refs.rows[i] = &rowView;
        updater.Button[i] = &rowView;
    }
    unlocker.allButtonsShop = refs.rowButtons;

    // The arrow hangs just below the list, whose height the fitting sets. On tall screens
    // the fitted list is shorter than the panel, which still reaches the menu bar: the
    // cats' emblem fills the room below, softly.
    GameObject& arrow = Picture(scene, "ShopArrow", card, FromTop(0.0f, {56.0f, 56.0f}), "arrow_down.svg");
    auto& underList = arrow.AddComponent<FitBelow>();
    underList.above = &list;
    underList.gap = kArrowGap;
    GameObject& emblem = Picture(scene, "ShopEmblem", card, FromTop(0.0f, {220.0f, 220.0f}), "menu_cats.svg");
    emblem.GetComponent<Image>()->color = Color{1, 1, 1, 0.22f};
    auto& inRoom = emblem.AddComponent<FitBelow>();
    inRoom.above = &arrow;
    inRoom.gap = 16.0f;
    inRoom.centreInRoom = true;
    inRoom.leastRoom = 100.0f;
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
    auto& buyLook = buy.gameObject().AddComponent<BuyButtonLook>();
    buyLook.affordable = [&shop] {
        return NumberFormat::RoundHalfEven(shop.BonusPrice(ShopPanel::numberBonus)) <= Clicker::glbScore;
    };
    buyLook.captions = {buy.gameObject().FindDescendant("BuyBonusButtonCaption")->GetComponent<Label>()};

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

// A teal button with a title over a second line (what the press buys).
struct TwoLineButton {
    Button* button;
    Label* title;
    Label* detail;
};
TwoLineButton BuildTwoLineButton(Scene& scene, const std::string& name, GameObject& card, const LayoutRect& rect) {
    Button& button = TextButton(scene, name, &card, rect, "", style::kTealButton, style::kTextOnAccent, 30.0f);
    button.gameObject().GetComponent<Image>()->shape.gradientTop = style::kTealButtonTop;
    Label& title = *button.gameObject().FindDescendant(name + "Caption")->GetComponent<Label>();
    title.gameObject().rect = Band(12.0f, 12.0f, 8.0f, 40.0f);
    Label& detail = Text(scene, name + "Detail", &button.gameObject(), Band(14.0f, 14.0f, 48.0f, 34.0f), "", 26.0f,
                         style::kTextOnAccent, TextAlign::Center, false);
    detail.minFontSize = style::kSmallestAmountSize;
    auto& look = button.gameObject().AddComponent<BuyButtonLook>();
    look.captions = {&title, &detail};
    return {&button, &title, &detail};
}

// x10 and Max, side by side above Buy: ten levels (what they cost on the second line), and as
// many as the balance pays (how many on the second line).
void BuildBulkButtons(ScreenBuild& build, GameObject& card, ShopPanel& shop) {
    Scene& scene = build.scene;
    const TwoLineButton ten = BuildTwoLineButton(scene, "BuyTenButton", card, FromBottom(150.0f, {370.0f, 92.0f}));
    ten.button->gameObject().rect.localPosition.x = -127.0f;
    ten.title->text = "\u00d710";
    ten.button->onClick.push_back([&shop] { shop.LevelUpTimes(10); });
    ten.button->gameObject().GetComponent<BuyButtonLook>()->affordable = [&shop] {
        return shop.CostOfLevels(10) <= Clicker::glbScore;
    };
    const TwoLineButton max = BuildTwoLineButton(scene, "BuyMaxButton", card, FromBottom(150.0f, {240.0f, 92.0f}));
    max.button->gameObject().rect.localPosition.x = 192.0f;
    max.title->phraseKey = "ShopBuyMax";
    max.button->onClick.push_back([&shop] { shop.LevelUpTimes(ShopPanel::kMostLevelsAtOnce); });
    max.button->gameObject().GetComponent<BuyButtonLook>()->affordable = [&shop] {
        return shop.AffordableLevels(1) == 1;
    };
    auto& captions = card.AddComponent<BulkBuyCaptions>();
    captions.shop = &shop;
    captions.tenCost = ten.detail;
    captions.maxCount = max.detail;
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
    layout.shadeReachesUpTo = build.menu.panelTopLine;
    layout.cardName = "CatCard";
    layout.cardRect = LayoutRect::Fill();
    layout.cardBlocksPointer = true;
    layout.titleName = "CatName";
    layout.titleRect = FromTop(-26.0f, {540.0f, 64.0f});
    layout.closeName = "CatClose";
    layout.closeRect = LayoutRect::At({1.0f, 1.0f}, {-50.0f, -50.0f}, {68.0f, 68.0f});
    layout.frameName = "CatPictureFrame";
    layout.frameRect = FromTop(-100.0f, {400.0f, 250.0f});
    layout.frameCorner = 32.0f;
    layout.pictureName = "CatPicture";
    layout.pictureRect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {360.0f, 226.0f});
    layout.picture = "question.svg";
    const WindowCard windowCard = AddWindowCard(scene, window, layout);
    GameObject& card = *windowCard.card;
    Label& name = *windowCard.title;
    GameObject& picture = *windowCard.picture;
    GameObject& flash = *windowCard.flash;
    windowCard.close->onClick.push_back([&shop] { shop.CloseShopPanel(); });

    GameObject& stats = Panel(scene, "CatStats", &card, FromTop(-362.0f, {600.0f, 150.0f}), style::kCard,
                              style::kCardEdge, 24.0f, 3.0f);
    Label& level = Text(scene, "CatLevel", &stats, FromTop(-10.0f, {560.0f, 40.0f}), "", 30.0f, style::kTextSoft);
    Label& output = Text(scene, "CatOutput", &stats, FromTop(-54.0f, {560.0f, 44.0f}), "", 32.0f, style::kTealText,
                         TextAlign::Center, true);
    Label& price = Text(scene, "CatPrice", &stats, FromTop(-100.0f, {560.0f, 44.0f}), "", 32.0f, style::kPriceText,
                        TextAlign::Center, true);
    output.minFontSize = price.minFontSize = style::kSmallestAmountSize;

    PhraseLabel(scene, "CatUpgradesTitle", &card, FromTop(-520.0f, {600.0f, 36.0f}), "ShopUpgrades",
                style::kSmallSize + 2.0f, style::kTextSoft, true);
    std::array<GameObject*, 4> bonusButtons{};
    std::array<BonusShopOpen*, 4> bonusOpeners{};
    for (int k = 0; k < 4; ++k) {
        const float x = -225.0f + 150.0f * static_cast<float>(k);
        GameObject& b = Picture(scene, std::to_string(k + 1), &card, FromTop(-558.0f, {120.0f, 120.0f}, x), "");
        auto& button = b.AddComponent<Button>();
        button.interactable = false;
        // Locked and bought states have pictures of their own; no extra dimming.
        button.disabledTint = {1, 1, 1, 1};
        bonusOpeners[k] = &b.AddComponent<BonusShopOpen>();
        BonusShopOpen* opener = bonusOpeners[k];
        button.onClick.push_back([opener] { opener->OnClick(); });
        // A bonus that can be bought but not paid yet looks faded; a bought one (the fourth
        // opens its picture) needs no PF.
        auto& look = b.AddComponent<BuyButtonLook>();
        look.tintOnly = true;
        look.affordable = [&shop, k] {
            const Cat1* cat = shop.controlCat;
            if (!cat) return true;
            const int factors[] = {cat->firstBonus, cat->secondBonus, cat->thirdBonus, cat->fourBonus};
            const int bought[] = {Cat1::kFirstBonusBought, Cat1::kSecondBonusBought, Cat1::kThirdBonusBought,
                                  Cat1::kFourBonusBought};
            return factors[k] == bought[k] || NumberFormat::RoundHalfEven(shop.BonusPrice(k + 1)) <= Clicker::glbScore;
        };
        bonusButtons[k] = &b;
    }
    bonusButtons[3]->GetComponent<Button>()->onClick.push_back([&shop] { shop.ClickFourBonusButton(); });

    Button& buy = PhraseButton(scene, "BuyButton", &card, FromBottom(40.0f, {380.0f, 96.0f}), "ShopBuyButton");
    Picture(scene, "BuyCoin", &buy.gameObject(), LayoutRect::At({0.0f, 0.5f}, {58.0f, 0.0f}, {54.0f, 54.0f}),
            "coin.svg");
    buy.onClick.push_back([&shop] { shop.LevelUp(); });
    const auto oneLevelPaid = [&shop] { return shop.AffordableLevels(1) == 1; };
    auto& buyLook = buy.gameObject().AddComponent<BuyButtonLook>();
    buyLook.affordable = oneLevelPaid;
    buyLook.captions = {buy.gameObject().FindDescendant("BuyButtonCaption")->GetComponent<Label>()};
    BuildBulkButtons(build, card, shop);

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
                                      LayoutRect::At({0.5f, 1.0f}, {0.0f, -kPopupFromTop}, {600.0f, 48.0f}));
    ShopPanel& shop = *build.catShop.shopPanel;
    struct Kind {
        const char* name;
        const char* key;  // empty: the text is set by the press (how many levels)
        std::array<GameObject*, 7>& ring;
    };
    const Kind kinds[] = {{"BoughtPopup", "ShopBought", shop.boughtPref},
                          {"NotEnoughPopup", "ShopNotEnough", shop.notEngMonPref},
                          {"LevelsBoughtPopup", "", shop.levelsBoughtPref}};
    for (int k = 0; k < 7; ++k) {
        for (const Kind& kind : kinds) {
            const std::string name = kind.name + std::to_string(k + 1);
            Label& label = PhraseLabel(scene, name, &anchor, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {600.0f, 48.0f}),
                                       kind.key, 34.0f, style::kText, true);
            // Over the picture: a light halo keeps the words clear of the cat behind them.
            label.shadow = true;
            label.outline = true;
            label.shadowColor = Color{1.0f, 0.98f, 0.93f, 0.9f};
            label.gameObject().AddComponent<NotEnoughMoneyToBuy>();
            kind.ring[k] = &label.gameObject();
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
    // Needs Author to have run, and the economy's records and the menu to be in build already. The
    // window's link to the bonus shop is not made here: BonusShopScreen::Wire sets it.
    const CatShopRefs& refs = build.catShop;
    // The window and the row unlocker are given the same records, so what the window shows and
    // which rows open rest on one source.
    refs.shopPanel->allCats = build.economy.catRecords;
    refs.rowUnlocker->allCats = build.economy.catRecords;

    ButtonShop& menu = *build.menu.menu;
    menu.objPanShopWindow = refs.catWindow;
    menu.objBonusPanelShop = refs.bonusWindow;
    menu.objPanShopScript = refs.rowUnlocker;
    menu.ButtonsScript = refs.rows;
}
