// The catnip panel: row 1 tells what the ladder is; rows 2 to 7 each show what a tap pays
// once bought, the taps still needed, the price and a buy button. The rows sit in a scroll
// view that fills the panel below its header, so a taller panel shows more of them.
#include "scene/CatnipScreen.h"

#include <array>
#include <string>

#include "catnip/AhievButtons.h"
#include "core/Clicker.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/ScrollView.h"
#include "scene/Authoring.h"
#include "scene/BuyButtonLook.h"
#include "scene/CatnipStart.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"
#include "shop/NotEnoughMoneyToBuy.h"

using namespace authoring;

namespace {

constexpr float kHeaderHeight = 92.0f;  // the panel's title and rule
constexpr float kIntroHeight = 170.0f;
constexpr float kRowHeight = 196.0f;
constexpr float kGap = 12.0f;
constexpr float kTextLeft = 150.0f;
constexpr float kButtonWidth = 180.0f;
constexpr float kPopupWidth = 420.0f;

// The printed prices of rows 2 to 7 (the ladder never writes them).
constexpr const char* kPriceTexts[AhievButtons::kRows] = {"50,000",          "5,000,000",         "5,000,000,000",
                                                          "500,000,000,000", "5,000,000,000,000", "50,000,000,000,000"};

// The colour of a buy button before it is bought; the shape itself is white, so the
// purchased tint, which replaces this colour, shows as it is.
const Color kBuyColour = Color::Hex(0xF28C28);
const Color kMutedBuyColour = Color::Hex(0xDCCAB8);

// A text line of a row, left-aligned from the text column, `top` below the row's top.
Label& RowText(Scene& scene, const std::string& name, GameObject* row, float top, float height, float rightMargin,
               const std::string& key, float size, Color color, bool bold) {
    Label& label =
        Text(scene, name, row, Band(kTextLeft, rightMargin, top, height), "", size, color, TextAlign::Left, bold);
    label.phraseKey = key;
    return label;
}

GameObject& RowPicture(Scene& scene, const std::string& name, GameObject* row, float centreFromTop,
                       const std::string& picture) {
    GameObject& ring =
        Panel(scene, name + "Ring", row, LayoutRect::At({0.0f, 1.0f}, {78.0f, -centreFromTop}, {116.0f, 116.0f}),
              Color::Hex(0xFFE9CC), style::kCardEdge, 58.0f, 3.0f);
    ring.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    return Picture(scene, name, &ring, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {108.0f, 108.0f}), picture);
}

void BuildIntro(Scene& scene, AhievButtons& ladder, GameObject& content) {
    GameObject& row = Panel(scene, "CatnipRow1", &content, Band(10.0f, 10.0f, kGap, kIntroHeight), Color::Hex(0xEFF8E8),
                            Color::Hex(0xA9D89A), 26.0f, 3.0f);
    RowPicture(scene, "CatnipPicture1", &row, kIntroHeight * 0.5f, "catnip_1.svg");
    Label& name = RowText(scene, "CatnipName1", &row, 16.0f, 42.0f, 20.0f, "CatnipName1", 32.0f, style::kText, true);
    Label& description = RowText(scene, "CatnipDescription1", &row, 60.0f, 96.0f, 24.0f, "CatnipDescription1", 24.0f,
                                 style::kTextSoft, false);
    description.wrap = true;
    ladder.nameText1 = &name.gameObject();
    ladder.descriptText1 = &description.gameObject();
}

void BuildRow(Scene& scene, AhievButtons& ladder, GameObject& content, int i) {
    const std::string n = std::to_string(i + 2);
    const float top = kGap + kIntroHeight + kGap + static_cast<float>(i) * (kRowHeight + kGap);
    GameObject& row = Panel(scene, "CatnipRow" + n, &content, Band(10.0f, 10.0f, top, kRowHeight), style::kCard,
                            style::kCardEdge, 26.0f, 3.0f);
    RowPicture(scene, "CatnipPicture" + n, &row, 76.0f, "catnip_" + n + ".svg");
    Label& name =
        RowText(scene, "CatnipName" + n, &row, 16.0f, 42.0f, 20.0f, "CatnipName" + n, 30.0f, style::kText, true);
    Label& description = RowText(scene, "CatnipDescription" + n, &row, 60.0f, 34.0f, 20.0f, "CatnipDescription" + n,
                                 24.0f, style::kTextSoft, false);
    // Row 2's counter has no live label: its line stays empty.
    Label& taps = RowText(scene, "CatnipTaps" + n, &row, 98.0f, 32.0f, 20.0f, "", 22.0f, style::kTealText, true);

    const float bottomLine = 44.0f;  // centre of the price and the button, above the row's bottom
    Picture(scene, "CatnipCoin" + n, &row,
            LayoutRect::At({0.0f, 0.0f}, {kTextLeft + 18.0f, bottomLine}, {36.0f, 36.0f}), "coin.svg");
    LayoutRect priceRect;
    priceRect.minAnchor = {0.0f, 0.0f};
    priceRect.maxAnchor = {1.0f, 0.0f};
    priceRect.pivot = {0.0f, 0.5f};
    priceRect.localPosition = {kTextLeft + 44.0f, bottomLine};
    priceRect.size = {-(kTextLeft + 44.0f + kButtonWidth + 34.0f), 36.0f};
    Label& price = Text(scene, "CatnipPrice" + n, &row, priceRect, kPriceTexts[i], 24.0f, style::kPriceText,
                        TextAlign::Left, true);

    GameObject& button = Panel(scene, "CatnipBuy" + n, &row,
                               LayoutRect::At({1.0f, 0.0f}, {-20.0f, bottomLine}, {kButtonWidth, 64.0f}, {1.0f, 0.5f}),
                               Color::Hex(0xEDEDED), {0, 0, 0, 0}, 32.0f);
    Image& buttonImage = *button.GetComponent<Image>();
    buttonImage.shape.gradientTop = Color::Hex(0xFFFFFF);
    buttonImage.color = kBuyColour;
    auto& buy = button.AddComponent<Button>();
    // Locked rows dim a little; a bought one keeps its tint readable.
    buy.disabledTint = {0.88f, 0.88f, 0.88f, 1.0f};
    // Dark on the orange (and on the aqua of a bought row): it reads at 4.5:1 on both.
    Label& caption = Text(scene, "CatnipCaption" + n, &button, LayoutRect::Fill(), "", 28.0f, style::kTextOnOrange,
                          TextAlign::Center, true);
    // Popups rise from just above the button, far enough in that the widest stays on the row.
    GameObject& holder =
        scene.Create("CatnipPopups" + n, &row, LayoutRect::At({1.0f, 0.0f}, {-kPopupWidth * 0.5f, 116.0f}, {10, 10}));
    GameObject& flash = Flash(scene, "CatnipFlash" + n, &row, 26.0f);

    ladder.flash[i] = &flash;
    ladder.button[i] = &button;
    ladder.nameText[i] = &name.gameObject();
    ladder.descriptText[i] = &description.gameObject();
    ladder.descript2Text[i] = &taps.gameObject();
    ladder.costText[i] = &price.gameObject();
    ladder.buttText[i] = &caption.gameObject();
    ladder.parentPref[i] = &holder;
    ladder.buttonImage[i] = &buttonImage;

    void (AhievButtons::*const operations[AhievButtons::kRows])() = {
        &AhievButtons::OnClickSecondButton, &AhievButtons::OnClickThirdButton, &AhievButtons::OnClickFourButton,
        &AhievButtons::OnClickFifthButton,  &AhievButtons::OnClickSixButton,   &AhievButtons::OnClickSevenButton};
    buy.onClick.push_back([&ladder, op = operations[i]] { (ladder.*op)(); });
    // Muted while a press would not buy the row yet (taps still needed, or too little PF).
    auto& look = button.AddComponent<BuyButtonLook>();
    look.tintOnly = true;
    look.mutedTint = kMutedBuyColour;
    look.affordable = [&ladder, i] { return ladder.CanBuyRowNow(i); };
}

// Seven popups of each kind, shown at load so their start hides them; a press moves one
// under its row.
void BuildPopups(Scene& scene, AhievButtons& ladder, GameObject& body) {
    GameObject& store = scene.Create("CatnipPopups", &body, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
    struct Kind {
        const char* name;
        const char* key;
        std::array<GameObject*, AhievButtons::kRingSize>* ring;
    };
    const Kind kinds[] = {{"CatnipNotEnoughTaps", "CatnipNotEnoughTaps", &ladder.notEngTapsPre},
                          {"CatnipNotEnough", "ShopNotEnough", &ladder.notEngMonPre},
                          {"CatnipBought", "ShopBought", &ladder.notBoughtPre}};
    for (const Kind& kind : kinds) {
        for (int k = 0; k < AhievButtons::kRingSize; ++k) {
            Label& label = PhraseLabel(scene, kind.name + std::to_string(k + 1), &store,
                                       LayoutRect::At({0.5f, 0.5f}, {0, 0}, {kPopupWidth, 44.0f}), kind.key, 30.0f,
                                       style::kText, true);
            label.gameObject().AddComponent<NotEnoughMoneyToBuy>();
            (*kind.ring)[static_cast<size_t>(k)] = &label.gameObject();
        }
    }
}

}  // namespace

void CatnipScreen::Author(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject* body = build.menu.panelBodies[2];
    // The panel's placeholder emblem gives way to the ladder.
    if (GameObject* emblem = body->FindDescendant("CatnipPanelEmblem")) emblem->SetActive(false);

    GameObject& list = scene.Create("CatnipList", body, Inset(kHeaderHeight, 14.0f, 8.0f));
    auto& ladder = list.AddComponent<AhievButtons>();
    auto& scroll = list.AddComponent<ScrollView>();
    GameObject& content = scene.Create("CatnipListContent", &list, LayoutRect::Fill());
    content.rect.size.y = kGap + kIntroHeight + static_cast<float>(AhievButtons::kRows) * (kGap + kRowHeight) + kGap;
    scroll.content = &content;

    BuildIntro(scene, ladder, content);
    for (int i = 0; i < AhievButtons::kRows; ++i) BuildRow(scene, ladder, content, i);
    BuildPopups(scene, ladder, *body);

    // A new player's taps to go before each row, counted from the first tap.
    ladder.needTapsFor2Button = kCatnipTapsNeeded[0];
    ladder.needTapsFor3Button = kCatnipTapsNeeded[1];
    ladder.needTapsFor4Button = kCatnipTapsNeeded[2];
    ladder.needTapsFor5Button = kCatnipTapsNeeded[3];
    ladder.needTapsFor6Button = kCatnipTapsNeeded[4];
    ladder.needTapsFor7Button = kCatnipTapsNeeded[5];

    build.catnip.ladderObject = &list;
    build.catnip.ladder = &ladder;
}

void CatnipScreen::Wire(ScreenBuild& build) {
    const CatnipRefs& refs = build.catnip;
    refs.ladder->mainclicker = build.economy.clickerObject;
    build.economy.clicker->PFCShopPan = refs.ladderObject;
    build.economy.clicker->scriptPFCShopPan = refs.ladder;
    build.menu.menu->PFCShopScript1 = refs.ladder;
    build.persistence.save->ahievButtonsPan = refs.ladderObject;
    build.persistence.save->ahievButtonsScript = refs.ladder;
}
