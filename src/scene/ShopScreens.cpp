// The cat shop: the shop list in the cats panel, the cat window with its bonus window and
// purchase popups, and the picture window; then the menu bar over them.
#include <string>

#include "achievements/BonusPicSpriteChanger.h"
#include "core/Cat1.h"
#include "platform/AnimationPlayer.h"
#include "platform/ScrollView.h"
#include "scene/Authoring.h"
#include "scene/ShopClips.h"
#include "scene/ShopScreenParts.h"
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

using authoring::Panel;
using authoring::Picture;
using authoring::Text;

namespace {

// A row and the gap after it make a pitch of 162. The row positions and the content height in
// BuildShopList both come from these two numbers, so change the values here and not in either
// formula.
constexpr float kRowHeight = 150.0f;
constexpr float kRowGap = 12.0f;
// Popups start just above the buy buttons of the cat window and the bonus window.
constexpr float kPopupY = 368.0f;
const Color kFlash{1.0f, 0.98f, 0.9f, 1.0f};

// A see-through shade that blocks presses behind a window: it covers everything below the
// window's top edge, so the balance above stays readable while the player shops.
void Shade(Scene& scene, const std::string& name, GameObject* parent, Color color) {
    // Both anchors and the pivot sit on a top edge, so the rectangle hangs down from the parent's
    // top and never rises above it. At 2600 by 3600 it spills far past the 698 by 950 cat window
    // on the other three sides.
    LayoutRect rect;
    rect.minAnchor = {0.0f, 1.0f};
    rect.maxAnchor = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.size = {2600.0f, 3600.0f};
    // Callers create the shade before the window's card. Later siblings are drawn and pressed
    // above earlier ones, so a shade built after the card would cover the card's own buttons.
    GameObject& shade = Panel(scene, name, parent, rect, color, {0, 0, 0, 0}, 0.0f);
    shade.GetComponent<Image>()->blocksPointer = true;
}

Label& PhraseText(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                  const std::string& key, float size, Color color, bool bold = false) {
    // The text stays empty and only the key is set, so the wording does not come from this file.
    // Literal text belongs in a plain Text call.
    Label& label = Text(scene, name, parent, rect, "", size, color, TextAlign::Center, bold);
    label.phraseKey = key;
    return label;
}

Button& PhraseButton(Scene& scene, const std::string& name, GameObject* parent,
                     const LayoutRect& rect, const std::string& key) {
    Button& button = authoring::TextButton(scene, name, parent, rect, "", style::kAccent,
                                           style::kTextOnAccent, 38.0f);
    // The caption is found by name, which relies on TextButton naming it after the button:
    // "BuyButton" gives "BuyButtonCaption". The result is used directly, so the two names have to
    // stay in step.
    button.gameObject().FindDescendant(name + "Caption")->GetComponent<Label>()->phraseKey = key;
    button.gameObject().GetComponent<Image>()->shape.gradientTop = Color::Hex(0xFFAA4D);
    return button;
}

// Offsets count upwards, so distances below the parent's top are negative: FromTop(-104, ...) puts
// the object's top edge 104 below it. x shifts the object from the horizontal centre.
LayoutRect FromTop(float y, Vec2 size, float x = 0.0f) {
    return LayoutRect::At({0.5f, 1.0f}, {x, y}, size, {0.5f, 1.0f});
}

// The mirror of FromTop, with positive offsets: FromBottom(40, ...) leaves 40 between the parent's
// bottom edge and the object's.
LayoutRect FromBottom(float y, Vec2 size) {
    return LayoutRect::At({0.5f, 0.0f}, {0.0f, y}, size, {0.5f, 0.0f});
}

GameObject& Flash(Scene& scene, const std::string& name, GameObject* parent, float corner) {
    // The corner radius should equal that of the frame the flash fills (28 for the bonus picture,
    // 32 for the cat picture), or the flash would show a different outline from the frame.
    GameObject& flash = Panel(scene, name, parent, LayoutRect::Fill(), kFlash, {0, 0, 0, 0}, corner);
    // At rest the flash is active but fully transparent. Its clip lifts alpha to 0.9 at 0.08 s and
    // returns it to 0 at 0.6 s, so nothing has to hide it afterwards.
    flash.alpha = 0.0f;
    shopclips::AddFlashClip(flash.AddComponent<AnimationPlayer>());
    return flash;
}

// ---- the shop list ---------------------------------------------------------------------

void BuildShopList(ScreenBuild& build, ShopScreenParts& parts) {
    Scene& scene = build.scene;
    // Slot 0 is the cats panel. BuildMenuPanels must have filled it, since both the body and its
    // parent are used straight away.
    GameObject* body = parts.panelBodies[0];
    GameObject* card = body->parent();
    // The list's fitting places it around the middle of this area.
    GameObject& area = scene.Create("ShopListArea", body,
                                    LayoutRect::At({0.5f, 0.5f}, {0.0f, -112.0f}, {704.0f, 945.0f}));
    GameObject& list = scene.Create("ShopList", &area,
                                    LayoutRect::At({0.5f, 0.5f}, {0.0f, 107.0f}, {698.0f, 785.0f}));
    auto& scroll = list.AddComponent<ScrollView>();
    GameObject& content = scene.Create("ShopListContent", &list, LayoutRect::Fill());
    // One gap above each row and one more below the last: 16 * 162 + 12 = 2604, against a list 785
    // high, hence the scrolling. The 16 must match the loop below.
    content.rect.size.y = 16.0f * (kRowHeight + kRowGap) + kRowGap;
    scroll.content = &content;

    auto& updater = list.AddComponent<ShopPanelButUpdate>();
    auto& unlocker = list.AddComponent<ShopPanelButtonsActive>();
    for (int i = 0; i < 16; ++i) {
        // The bare index "0" to "15" names the row and ends the names of its parts ("Portrait0",
        // "Level0"). None of the row's components is handed an index here, so only this name and
        // the array slot tell rows apart.
        const std::string name = std::to_string(i);
        // Row 0 starts 12 below the content's top and row 1 at 174. Row 15 starts at 2442 and ends
        // at 2592, which leaves the final gap of 12 before 2604.
        GameObject& row = Panel(scene, name, &content,
                                FromTop(-kRowGap - static_cast<float>(i) * (kRowHeight + kRowGap),
                                        {666.0f, kRowHeight}),
                                style::kCard, style::kCardEdge, 26.0f, 3.0f);
        auto& button = row.AddComponent<Button>();
        button.interactable = i == 0;  // each further row opens once the cat before it is bought
        button.disabledTint = {0.86f, 0.83f, 0.8f, 1.0f};

        GameObject& ring = Panel(scene, "PortraitRing" + name, &row,
                                 LayoutRect::At({0.0f, 0.5f}, {82.0f, 0.0f}, {124.0f, 124.0f}),
                                 Color::Hex(0xFFE9CC), style::kCardEdge, 62.0f, 3.0f);
        ring.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
        GameObject& portrait = Picture(scene, "Portrait" + name, &ring,
                                       LayoutRect::At({0.5f, 0.5f}, {0, 0}, {112.0f, 112.0f}),
                                       "portrait_placeholder.svg");
        Label& catName = Text(scene, "Name" + name, &row,
                              LayoutRect::At({0.0f, 0.5f}, {166.0f, 26.0f}, {300.0f, 48.0f}, {0.0f, 0.5f}),
                              "???", 34.0f, style::kText, TextAlign::Left, true);
        Label& level = Text(scene, "Level" + name, &row,
                            LayoutRect::At({0.0f, 0.5f}, {166.0f, -28.0f}, {170.0f, 40.0f}, {0.0f, 0.5f}),
                            "", style::kSmallSize + 2.0f, style::kTextSoft, TextAlign::Left);
        Label& output = Text(scene, "Output" + name, &row,
                             LayoutRect::At({1.0f, 0.5f}, {-76.0f, -28.0f}, {250.0f, 40.0f}, {1.0f, 0.5f}),
                             "???", style::kSmallSize + 2.0f, style::kTeal, TextAlign::Right, true);
        Picture(scene, "RowCoin" + name, &row,
                LayoutRect::At({1.0f, 0.5f}, {-48.0f, -28.0f}, {38.0f, 38.0f}), "coin.svg");

        auto& rowView = row.AddComponent<ShopButtons>();
        rowView.sprite = "portrait_placeholder.svg";
        // The objects whose content differs from cat to cat, in the order portrait, name, level,
        // output. The coin is left out because it is the same in every row.
        rowView.allElementButton = {&portrait, &catName.gameObject(), &level.gameObject(),
                                    &output.gameObject()};
        auto& press = row.AddComponent<ButtShop2>();
        button.onClick.push_back([&press] { press.OnClick(); });

        // Slot i means the same row in all three arrays. BuildCatWindow later reads rowButtons and
        // rows, so a row missing from either would be a null pointer there.
        parts.rowButtons[i] = &button;
        parts.rows[i] = &rowView;
        updater.Button[i] = &rowView;
    }
    // Assigned after the loop because the button slots are still null before it.
    unlocker.allButtonsShop = parts.rowButtons;
    unlocker.allCats = build.catRecords;

    GameObject& arrow = Picture(scene, "ShopArrow", card, FromBottom(14.0f, {60.0f, 60.0f}),
                                "arrow_down.svg");
    auto& fit = list.AddComponent<ScrollDownSc>();
    // The fitting gets pointers to the real objects, including the address of the list's own
    // rectangle, so it works on the list itself and not on a copy.
    fit.scroll = &scroll;
    fit.arrow = &arrow;
    fit.shopPanelRT = &list.rect;

    // BuildCatWindow copies the updater pointer when it binds its clip events, so the list has to
    // be built before the cat window.
    parts.rowUnlocker = &unlocker;
    parts.rowUpdater = &updater;
    build.shopList = &list;
}

// ---- the cat window and its bonus window ----------------------------------------------------

void BuildBonusWindow(ScreenBuild& build, ShopScreenParts& parts, GameObject& catWindow) {
    Scene& scene = build.scene;
    ShopPanel& shop = *parts.shopPanel;
    // The name has to equal shopclips::kBonusWindow: the cat window's "CloseBonusShop" clip finds
    // this object by it. As a child of the cat window, it also disappears whenever that window is
    // hidden.
    GameObject& window = scene.Create("BonusWindow", &catWindow, LayoutRect::Fill());
    auto& player = window.AddComponent<AnimationPlayer>();
    shopclips::AddBonusWindowClips(player);
    player.Bind("GetBonusValueFromCats", [&shop] { shop.GetBonusValueFromCats(); });
    // Hiding waits for the clip's last event at 0.2 s, so the fade is seen. The cat window's
    // player has a clip that ends in the same event and needs its own binding, made in
    // BuildCatWindow.
    player.Bind("HideBonusWindow", [&window] { window.SetActive(false); });
    Shade(scene, "BonusShade", &window, style::kShade);

    // The card's top edge is at 15 + 830 = 845 of the window's 950. That leaves a strip of 105 in
    // which the cat's name, 26 to 90 below the top, is not covered by this card.
    GameObject& card = Panel(scene, "BonusCard", &window, FromBottom(15.0f, {640.0f, 830.0f}),
                             style::kPanel, style::kAccent, 36.0f, 5.0f);
    Label& title = Text(scene, "BonusTitle", &card, FromTop(-24.0f, {470.0f, 96.0f}), "", 34.0f,
                        style::kText, TextAlign::Center, true);
    title.wrap = true;
    Button& close = authoring::PictureButton(scene, "BonusClose", &card,
                                             LayoutRect::At({1.0f, 1.0f}, {-46.0f, -46.0f}, {64.0f, 64.0f}),
                                             "close.svg");
    close.onClick.push_back([&shop] { shop.CloseBonusPanel(); });
    GameObject& frame = Panel(scene, "BonusPictureFrame", &card, FromTop(-130.0f, {320.0f, 290.0f}),
                              style::kCard, style::kCardEdge, 28.0f, 3.0f);
    GameObject& image = Picture(scene, "BonusImage", &frame,
                                LayoutRect::At({0.5f, 0.5f}, {0, 0}, {290.0f, 260.0f}), "");
    // Created after the image so that it is drawn over it.
    GameObject& flash = Flash(scene, "BonusFlash", &frame, 28.0f);
    Label& description = Text(scene, "BonusDescription", &card, FromTop(-432.0f, {560.0f, 130.0f}), "",
                              28.0f, style::kTextSoft);
    description.wrap = true;
    Label& price = Text(scene, "BonusPrice", &card, FromBottom(185.0f, {560.0f, 44.0f}), "", 32.0f,
                        style::kAccentDark, TextAlign::Center, true);
    Button& buy = PhraseButton(scene, "BuyBonusButton", &card, FromBottom(25.0f, {380.0f, 96.0f}),
                               "ShopBuyButton");
    buy.onClick.push_back([&shop] { shop.BuyBonus(); });

    // ShopPanel receives the window, its player and the parts it works with. A part added to this
    // window that the shop must change needs a field of its own here.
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
    // BuildCatWindow reads this right after the call, for the bonus openers and its own
    // "HideBonusWindow" binding.
    build.bonusWindow = &window;
}

void BuildCatWindow(ScreenBuild& build, ShopScreenParts& parts) {
    Scene& scene = build.scene;
    GameObject& window = scene.Create("CatWindow", nullptr,
                                      LayoutRect::At({0.5f, 0.5f}, {0.0f, 35.0f}, {698.0f, 950.0f}));
    auto& shop = window.AddComponent<ShopPanel>();
    // Published before the rest of the window is built because BuildBonusWindow, called further
    // down, starts by dereferencing it. BuildPopups and BuildPictureWindow use it too.
    parts.shopPanel = &shop;
    auto& player = window.AddComponent<AnimationPlayer>();
    shopclips::AddCatWindowClips(player);
    // Clip events reach these functions by name, and the compiler cannot check the match, so each
    // string must be spelled exactly as in ShopClips.cpp.
    player.Bind("GetCatsValue", [&shop] { shop.GetCatsValue(); });
    player.Bind("SetActiveMenuFalse", [&shop] { shop.SetActiveMenuFalse(); });
    // The pointer is copied out so that the lambda does not refer to parts, a local of
    // BuildShopScreens that is gone by the time a clip plays. The updater itself lives on the shop
    // list, not on this window.
    ShopPanelButUpdate* rows = parts.rowUpdater;
    player.Bind("OnClickUpdate", [rows] { rows->OnClickUpdate(); });
    window.AddComponent<NewShopWindow>().thisPanelRT = &window.rect;
    Shade(scene, "CatWindowShade", &window, style::kShade);

    GameObject& card = Panel(scene, "CatCard", &window, LayoutRect::Fill(), style::kPanel,
                             style::kPanelEdge, 36.0f, 5.0f);
    card.GetComponent<Image>()->blocksPointer = true;
    Label& name = Text(scene, "CatName", &card, FromTop(-26.0f, {540.0f, 64.0f}), "", style::kTitleSize,
                       style::kText, TextAlign::Center, true);
    Button& close = authoring::PictureButton(scene, "CatClose", &card,
                                             LayoutRect::At({1.0f, 1.0f}, {-50.0f, -50.0f}, {68.0f, 68.0f}),
                                             "close.svg");
    close.onClick.push_back([&shop] { shop.CloseShopPanel(); });

    GameObject& frame = Panel(scene, "CatPictureFrame", &card, FromTop(-104.0f, {400.0f, 320.0f}),
                              style::kCard, style::kCardEdge, 32.0f, 3.0f);
    GameObject& picture = Picture(scene, "CatPicture", &frame,
                                  LayoutRect::At({0.5f, 0.5f}, {0, 0}, {360.0f, 290.0f}), "question.svg");
    GameObject& flash = Flash(scene, "CatFlash", &frame, 32.0f);

    // Measured from the top of the 950 high card: picture 104 to 424, stats 440 to 590, upgrades
    // title 600 to 636, bonus buttons 640 to 760, buy button 814 to 910. Enlarging one part means
    // moving those below it.
    GameObject& stats = Panel(scene, "CatStats", &card, FromTop(-440.0f, {600.0f, 150.0f}), style::kCard,
                              style::kCardEdge, 24.0f, 3.0f);
    Label& level = Text(scene, "CatLevel", &stats, FromTop(-10.0f, {560.0f, 40.0f}), "", 30.0f,
                        style::kTextSoft);
    Label& output = Text(scene, "CatOutput", &stats, FromTop(-54.0f, {560.0f, 44.0f}), "", 32.0f,
                         style::kTeal, TextAlign::Center, true);
    Label& price = Text(scene, "CatPrice", &stats, FromTop(-100.0f, {560.0f, 44.0f}), "", 32.0f,
                        style::kAccentDark, TextAlign::Center, true);

    PhraseText(scene, "CatUpgradesTitle", &card, FromTop(-600.0f, {600.0f, 36.0f}), "ShopUpgrades",
               style::kSmallSize + 2.0f, style::kTextSoft, true);
    std::array<GameObject*, 4> bonusButtons{};
    // Kept until after the loop because the bonus window the openers point to does not exist yet.
    std::array<BonusShopOpen*, 4> bonusOpeners{};
    for (int k = 0; k < 4; ++k) {
        // The centres fall at -225, -75, 75 and 225. With buttons 120 wide, that leaves gaps of 30
        // and keeps the group centred.
        const float x = -225.0f + 150.0f * static_cast<float>(k);
        GameObject& b = Picture(scene, std::to_string(k + 1), &card, FromTop(-640.0f, {120.0f, 120.0f}, x), "");
        auto& button = b.AddComponent<Button>();
        button.interactable = false;
        // Locked and bought states have pictures of their own; no extra dimming.
        button.disabledTint = {1, 1, 1, 1};
        bonusOpeners[k] = &b.AddComponent<BonusShopOpen>();
        // Copied to a local so the lambda holds the pointer by value; a reference into
        // bonusOpeners would dangle once this function returns.
        BonusShopOpen* opener = bonusOpeners[k];
        button.onClick.push_back([opener] { opener->OnClick(); });
        bonusButtons[k] = &b;
    }
    // The fourth button keeps the opener's handler added in the loop and gets this one as a second
    // entry after it.
    bonusButtons[3]->GetComponent<Button>()->onClick.push_back([&shop] { shop.ClickFourBonusButton(); });

    Button& buy = PhraseButton(scene, "BuyButton", &card, FromBottom(40.0f, {380.0f, 96.0f}), "ShopBuyButton");
    Picture(scene, "BuyCoin", &buy.gameObject(), LayoutRect::At({0.0f, 0.5f}, {58.0f, 0.0f}, {54.0f, 54.0f}),
            "coin.svg");
    buy.onClick.push_back([&shop] { shop.LevelUp(); });

    shop.ShopPanelObj = &window;
    shop.allButtonsShop = parts.rowButtons;
    shop.allCats = build.catRecords;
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
    // Still to wire as their parts arrive: catWalkerObj (walking cats) and donatShopPanelObj
    // (bonus shop).

    build.catWindow = &window;
    // Called once the card is complete, so the bonus window comes after it among the children and
    // is drawn over it. The next two lines need the pointer this call publishes.
    BuildBonusWindow(build, parts, window);
    for (BonusShopOpen* opener : bonusOpeners) opener->newPanel = build.bonusWindow;
    // The init-capture copies the window pointer, so the lambda does not depend on build, which
    // may be gone when the clip ends.
    player.Bind("HideBonusWindow", [bonus = build.bonusWindow] { bonus->SetActive(false); });
    // The rows were built before this window existed, so their press handlers get their target
    // only now.
    for (ShopButtons* row : parts.rows) row->gameObject().GetComponent<ButtShop2>()->shoppanel = &window;
    window.SetActive(false);
}

// Seven "bought" and seven "not enough" popups, shown at load so their start hides them.
void BuildPopups(ScreenBuild& build, ShopScreenParts& parts) {
    Scene& scene = build.scene;
    GameObject& anchor = scene.Create("ShopPopups", nullptr,
                                      LayoutRect::At({0.5f, 0.0f}, {0.0f, kPopupY}, {600.0f, 48.0f}));
    // Needs the ShopPanel made by BuildCatWindow, whose two popup arrays are filled below.
    ShopPanel& shop = *parts.shopPanel;
    for (int k = 0; k < 7; ++k) {
        for (int kind = 0; kind < 2; ++kind) {
            // Names count from 1 and slots from 0: k = 2 with kind = 1 makes "NotEnoughPopup3",
            // stored in shop.notEngMonPref[2]. All fourteen lie on the same spot.
            const std::string name = (kind == 0 ? "BoughtPopup" : "NotEnoughPopup") + std::to_string(k + 1);
            Label& label = PhraseText(scene, name, &anchor, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {600.0f, 48.0f}),
                                      kind == 0 ? "ShopBought" : "ShopNotEnough", 34.0f, style::kText, true);
            // Both kinds carry this component, the "bought" ones included, whatever its name
            // suggests. Unlike the windows, the popups must not be deactivated here, or their
            // start would not run at load.
            label.gameObject().AddComponent<NotEnoughMoneyToBuy>();
            (kind == 0 ? shop.boughtPref : shop.notEngMonPref)[k] = &label.gameObject();
        }
    }
}

// ---- the picture window -----------------------------------------------------------------------

void BuildPictureWindow(ScreenBuild& build, ShopScreenParts& parts) {
    Scene& scene = build.scene;
    GameObject& window = Panel(scene, "PictureWindow", nullptr, LayoutRect::Fill(),
                               Color{0.12f, 0.07f, 0.04f, 0.82f}, {0, 0, 0, 0}, 0.0f);
    window.GetComponent<Image>()->blocksPointer = true;
    auto& tap = window.AddComponent<Button>();
    // White leaves the colours alone. The button is the whole window, so a darker pressed tint
    // would make the entire shade flicker on each tap.
    tap.pressedTint = {1, 1, 1, 1};
    auto& changer = window.AddComponent<BonusPicSpriteChanger>();
    auto& player = window.AddComponent<AnimationPlayer>();

    // The pictures carry their own frames; a soft glow sets them off the shade.
    GameObject& glow = Panel(scene, "PictureGlow", &window,
                             LayoutRect::At({0.5f, 0.5f}, {0.0f, 60.0f}, {760.0f, 900.0f}),
                             Color{1.0f, 0.93f, 0.78f, 0.22f}, {0, 0, 0, 0}, 0.0f);
    glow.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    GameObject& picture = Picture(scene, "PicturePanel", &window,
                                  LayoutRect::At({0.5f, 0.5f}, {0.0f, 60.0f}, {660.0f, 800.0f}), "");
    auto& picturePlayer = picture.AddComponent<AnimationPlayer>();
    PhraseText(scene, "PictureHint", &window, FromBottom(236.0f, {620.0f, 44.0f}), "PictureTapToClose",
               28.0f, style::kTextOnAccent);

    shopclips::AddPictureWindowClips(player, picturePlayer);
    // The window's player fires this at 0.25 s, once the shade is fully up; only then is the
    // picture chosen.
    player.Bind("PictureChange", [&changer] { changer.PictureChange(); });
    player.Bind("WindowClose", [&changer] { changer.WindowClose(); });
    // Bound on both players because either closing clip can be the one that finishes: the
    // picture's takes 0.25 s and the window's 0.3 s.
    picturePlayer.Bind("WindowClose", [&changer] { changer.WindowClose(); });
    tap.onClick.push_back([&changer] { changer.OnClick(); });

    changer.panelPic = &picture;
    // Slots 0 to 15 follow the catalogue's cat order, and slot 16 is the picture for all
    // achievements, so 16 must not be used as a cat index.
    for (int i = 0; i < 16; ++i) changer.allBonusPics[i] = build.cats[i].secretPicture;
    changer.allBonusPics[16] = "all_achievements.svg";

    parts.shopPanel->BonusPicture = &window;
    parts.shopPanel->BonusPictureAnim = &player;
    parts.menu->objPictureWindow = &window;
    // Hidden separately from the window, so activating the window brings up only the shade, glow
    // and hint until the picture is shown in its turn.
    picture.SetActive(false);
    window.SetActive(false);
    build.pictureWindow = &window;
}

}  // namespace

void BuildShopScreens(ScreenBuild& build) {
    // Only a carrier between the steps below, destroyed on return. Anything that runs later must
    // capture the components themselves.
    ShopScreenParts parts;
    BuildMenuPanels(build, parts);
    BuildShopList(build, parts);
    BuildCatWindow(build, parts);
    BuildPopups(build, parts);
    BuildMenuBar(build, parts);
    // Writes through parts.menu, which no builder in this file fills, so it has to follow the menu
    // steps, and it needs the cat window's ShopPanel as well.
    BuildPictureWindow(build, parts);
}
