// The bonus shop: its panel content (the two rewarded offers and the statistics), the pot
// window, the ad-not-ready window, the boost panel on the main screen and the currency-gain
// effect.
#include "scene/BonusShopScreen.h"

#include <string>

#include "ads/RewardCodes.h"
#include "core/Clicker.h"
#include "core/FelineGraceBonus.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "rewards/BonusPFClose.h"
#include "rewards/DonatShop.h"
#include "rewards/MoneyPlusScript.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/FitBelow.h"
#include "scene/OfferButtonLook.h"
#include "scene/RewardWindow.h"
#include "scene/ScreenBuild.h"
#include "scene/ShareBar.h"
#include "shell/ButtonShop.h"
#include "shop/ShopPanel.h"

using namespace authoring;

namespace {

// The offer cards and the statistics card share this width, so their edges line up down the panel.
constexpr float kContentWidth = 656.0f;
constexpr float kOfferHeight = 226.0f;
const Color kBusyFill = Color::Hex(0x86664B);  // white countdowns read on it at 4.5:1
const Color kBarBack = Color::Hex(0xF6E3C8);

// `name` goes to the card that carries the button, while `prefix` starts the names of the objects
// inside it, so the two must stay distinct between offers. `titleKey` and `textKey` are phrase
// keys, not finished text. `top` is measured from the panel content's top edge and is negative
// going down.
struct OfferLayout {
    const char* name;    // the button: "BoostOfferButton", "PotOfferButton"
    const char* prefix;  // its parts: "BoostOffer...", "PotOffer..."
    const char* picture;
    const char* titleKey;
    const char* textKey;
    float top;
};

// Both pointers refer to components on scene objects. The caller uses them to attach the press and
// to hand the countdown text to the shop.
struct Offer {
    Button* button = nullptr;
    Label* caption = nullptr;  // the countdown caption
};

// A wide card: the offer's picture, what it gives, and at the bottom right either the
// invitation to watch a video or the countdown.
Offer BuildOffer(Scene& scene, GameObject* content, const OfferLayout& layout) {
    // Copied into a std::string because the names below are joined with +, which two plain C
    // strings do not support.
    const std::string prefix = layout.prefix;
    GameObject& card = Panel(scene, layout.name, content, FromTop(layout.top, {kContentWidth, kOfferHeight}),
                             style::kCard, style::kCardEdge, 30.0f, 3.0f);
    // The button sits on the card itself and neither pill has one, so the whole card is the press
    // target in both states.
    auto& button = card.AddComponent<Button>();
    button.pressedTint = {0.95f, 0.92f, 0.88f, 1.0f};
    button.disabledTint = {0.93f, 0.91f, 0.89f, 1.0f};
    Picture(scene, prefix + "Picture", &card, LayoutRect::At({0.0f, 0.5f}, {112.0f, 0.0f}, {188.0f, 188.0f}),
            layout.picture);
    // The text column starts 226 from the left and is 410 wide, so it ends at 636. That leaves the
    // same 20 margin to the card's right edge as the pill below.
    Label& title = PhraseLabel(scene, prefix + "Title", &card,
                               LayoutRect::At({0.0f, 1.0f}, {226.0f, -20.0f}, {410.0f, 46.0f}, {0.0f, 1.0f}),
                               layout.titleKey, 34.0f, style::kText, true);
    // PhraseLabel takes no alignment, so it is set afterwards, here and for the labels below.
    title.align = TextAlign::Left;
    Label& text = PhraseLabel(scene, prefix + "Text", &card,
                              LayoutRect::At({0.0f, 1.0f}, {226.0f, -68.0f}, {410.0f, 74.0f}, {0.0f, 1.0f}),
                              layout.textKey, 24.0f, style::kTextSoft);
    text.align = TextAlign::Left;
    text.wrap = true;

    // Both pills use this one rectangle, so they must not be shown together. Its top is 18 + 60 =
    // 78 above the card's foot, or 148 below the card's top. The wrapped text ends at 68 + 74 =
    // 142, which leaves 6 between them; a taller text box would run into the pill.
    const LayoutRect pill = LayoutRect::At({1.0f, 0.0f}, {-20.0f, 18.0f}, {236.0f, 60.0f}, {1.0f, 0.0f});
    GameObject& invite = Panel(scene, prefix + "Watch", &card, pill, style::kTealButton, {0, 0, 0, 0}, 30.0f);
    invite.GetComponent<Image>()->shape.gradientTop = style::kTealButtonTop;
    Picture(scene, prefix + "WatchIcon", &invite, LayoutRect::At({0.0f, 0.5f}, {32.0f, 0.0f}, {44.0f, 44.0f}),
            "video_icon.svg");
    Label& watch = PhraseLabel(scene, prefix + "WatchCaption", &invite,
                               LayoutRect::At({0.0f, 0.5f}, {62.0f, 0.0f}, {166.0f, 44.0f}, {0.0f, 0.5f}), "OfferWatch",
                               24.0f, style::kTextOnAccent, true);
    watch.align = TextAlign::Left;

    GameObject& busy = Panel(scene, prefix + "Busy", &card, pill, kBusyFill, {0, 0, 0, 0}, 30.0f);
    Picture(scene, prefix + "BusyIcon", &busy, LayoutRect::At({0.0f, 0.5f}, {32.0f, 0.0f}, {40.0f, 40.0f}),
            "hourglass.svg");
    // Created blank. Its object becomes one of the shop's button texts in BuildPanelContent.
    Label& caption = Text(scene, prefix + "Caption", &busy,
                          LayoutRect::At({0.0f, 0.5f}, {60.0f, 0.0f}, {160.0f, 44.0f}, {0.0f, 0.5f}), "", 28.0f,
                          style::kTextOnAccent, TextAlign::Center, true);
    // Hidden at the start, so a fresh card shows the invitation.
    busy.SetActive(false);

    auto& look = card.AddComponent<OfferButtonLook>();
    look.invitation = &invite;
    look.countdown = &busy;
    return {&button, &caption};
}

// One statistics row: an icon, the label and, for a percentage, its bar.
Label& BuildStatRow(Scene& scene, GameObject& card, const std::string& name, const char* icon, float top,
                    const std::int64_t* percent) {
    // `top` is the upper edge of the row's label, negative going down from the card's top. The
    // icon and the bar are both placed relative to it.
    Picture(scene, name + "Icon", &card, LayoutRect::At({0.0f, 1.0f}, {50.0f, top - 22.0f}, {50.0f, 50.0f}), icon);
    Label& label = Text(scene, name, &card, LayoutRect::At({0.0f, 1.0f}, {92.0f, top}, {540.0f, 40.0f}, {0.0f, 1.0f}),
                        "", 27.0f, style::kText, TextAlign::Left, true);
    // A null `percent` marks a plain count, which gets no bar.
    if (percent) {
        constexpr float kBarWidth = 530.0f;
        // The name must end in "Label": those five letters are cut and "Bar" is added.
        // "CatsShareLabel" gives "CatsShareBar", and its fill becomes "CatsShareBarFill". A name
        // with another ending would lose its last five letters.
        const std::string bar = name.substr(0, name.size() - std::string("Label").size()) + "Bar";
        GameObject& back = Panel(scene, bar, &card,
                                 LayoutRect::At({0.0f, 1.0f}, {92.0f, top - 42.0f}, {kBarWidth, 14.0f}, {0.0f, 1.0f}),
                                 kBarBack, {0, 0, 0, 0}, 7.0f);
        // Zero wide, with anchor and pivot on the left edge, so a growing width extends to the
        // right from the start of the bar.
        GameObject& fill =
            Panel(scene, bar + "Fill", &back, LayoutRect::At({0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 14.0f}, {0.0f, 0.5f}),
                  style::kTeal, {0, 0, 0, 0}, 7.0f);
        fill.alpha = 0.0f;  // empty until the first refresh
        auto& share = back.AddComponent<ShareBar>();
        // The address is stored, not the number, so the value it points to must live as long as
        // the bar. The callers pass fields of the DonatShop on the content object above these
        // rows.
        share.percent = percent;
        share.fill = &fill;
        share.fullWidth = kBarWidth;
    }
    return label;
}

// Builds the content of the fourth menu panel and creates the DonatShop that the other builders
// here fill in. The offers' presses, the statistics texts and the bars all connect to that one
// component.
void BuildPanelContent(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject* body = build.menu.panelBodies[3];
    // The panel's soft emblem stood in for this content.
    for (GameObject* child : body->children()) child->SetActive(false);
    // Created after the loop above, which would otherwise hide it along with the older children.
    GameObject& content = scene.Create("BonusShop", body, LayoutRect::Fill());
    auto& shop = content.AddComponent<DonatShop>();

    const Offer boost = BuildOffer(
        scene, &content, {"BoostOfferButton", "BoostOffer", "boost.svg", "BoostOfferTitle", "BoostOfferText", -96.0f});
    // One card and a gap of 14 below the first: -96 - 226 - 14 = -336.
    const Offer pot = BuildOffer(
        scene, &content,
        {"PotOfferButton", "PotOffer", "pot.svg", "PotOfferTitle", "PotOfferText", -96.0f - kOfferHeight - 14.0f});
    // The handlers hold the shop by reference. The shop sits on the content object that is also
    // the parent of both cards.
    boost.button->onClick.push_back([&shop] { shop.ClickOnFelineGrace(); });
    pot.button->onClick.push_back([&shop] { shop.ClickOnPotPF(); });

    // Two cards and two gaps down: -96 - 2 * 240 = -576. The lowest bar ends at 272 + 42 + 14 =
    // 328 inside the card, so the height of 350 leaves 22 below it. Another row needs a taller
    // card.
    GameObject& stats =
        Panel(scene, "BonusStats", &content, FromTop(-96.0f - 2.0f * (kOfferHeight + 14.0f), {kContentWidth, 350.0f}),
              style::kCard, style::kCardEdge, 30.0f, 3.0f);
    // On tall screens the panel reaches the menu bar all the same: its emblem fills the room
    // below the statistics, softly.
    GameObject& emblem =
        Picture(scene, "BonusShopEmblem", body->parent(), FromTop(0.0f, {220.0f, 220.0f}), "menu_bonus.svg");
    emblem.GetComponent<Image>()->color = Color{1, 1, 1, 0.22f};
    // The emblem hangs from the body's parent and was authored with a top of 0, so its place below
    // the statistics depends on this component.
    auto& inRoom = emblem.AddComponent<FitBelow>();
    inRoom.above = &stats;
    inRoom.gap = 16.0f;
    inRoom.centreInRoom = true;
    inRoom.leastRoom = 100.0f;
    PhraseLabel(scene, "BonusStatsTitle", &stats, FromTop(-14.0f, {600.0f, 40.0f}), "BonusStatsTitle", 28.0f,
                style::kTextSoft, true);
    // The next row starts 60 lower, since this one has no bar. Rows with a bar are 74 apart: label
    // and bar take 56, which leaves 18 before the next label.
    Label& taps = BuildStatRow(scene, stats, "TotalTapsLabel", "paw.svg", -64.0f, nullptr);
    Label& achievements =
        BuildStatRow(scene, stats, "AchievementsShareLabel", "menu_achievements.svg", -124.0f, &shop.unlockAllAch);
    Label& cats = BuildStatRow(scene, stats, "CatsShareLabel", "menu_cats.svg", -198.0f, &shop.unlockAllCat);
    Label& upgrades =
        BuildStatRow(scene, stats, "UpgradesShareLabel", "upgrades_icon.svg", -272.0f, &shop.unlockAllUpgr);

    // The shop takes game objects for most of these fields, but the Label itself for
    // `totalTapText`.
    shop.felineGraceButton = &boost.button->gameObject();
    shop.felineGraceButtonText = &boost.caption->gameObject();
    shop.potPFButton = &pot.button->gameObject();
    shop.potPFButtonText = &pot.caption->gameObject();
    shop.totalTapText = &taps;
    shop.unlockAch = &achievements.gameObject();
    shop.unlockCats = &cats.gameObject();
    shop.unlockUpgr = &upgrades.gameObject();
    shop.typeOfAds = reward_code::kNone;
    // Published for the builders that follow and for Wire, which reach the shop through these
    // references.
    build.bonusShop.shopObject = &content;
    build.bonusShop.shop = &shop;
}

// Needs the shop from BuildPanelContent, as it dereferences the pointer unchecked. The common
// reward window supplies the card and the player; this adds the closer, the amount and the take
// button, then gives the shop the window and the amount's object.
void BuildPotWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    DonatShop& shop = *build.bonusShop.shop;
    const RewardWindow w = BuildRewardWindow(build, build.layers.overlay,
                                             {"PotWindow", "PotTitle", "pot.svg", {600.0f, 640.0f}, {280.0f, 280.0f}});
    auto& closer = w.window->AddComponent<BonusPFClose>();
    closer.bonusGetPotPF = w.window;
    // Bind matches by event name, so this string must equal the one the window's clip raises.
    w.player->Bind("PotOfPFClose2", [&closer] { closer.PotOfPFClose2(); });
    Label& amount = Text(scene, "PotAmount", w.card, FromTop(-400.0f, {520.0f, 96.0f}), "", 32.0f, style::kPriceText,
                         TextAlign::Center, true);
    // Shrinks for a long amount, then breaks at a space, never inside the number.
    amount.minFontSize = style::kSmallestAmountSize;
    Button& take = PhraseButton(scene, "PotTakeButton", w.card, FromBottom(34.0f, {360.0f, 96.0f}), "PotTake");
    // The button calls the shop and does not hide the window here.
    take.onClick.push_back([&shop] { shop.GetPotOfPF(); });
    shop.bonusGetPotPF = w.window;
    shop.bonusPotOfPFWindowDescr = &amount.gameObject();
    build.bonusShop.potWindow = w.window;
}

void BuildAdNotReadyWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    DonatShop& shop = *build.bonusShop.shop;
    const RewardWindow w = BuildRewardWindow(
        build, build.layers.overlay,
        {"AdNotReadyWindow", "AdNotReadyTitle", "ad_not_ready.svg", {600.0f, 600.0f}, {300.0f, 260.0f}});
    auto& closer = w.window->AddComponent<BonusPFClose>();
    // The same closer type serves this window too: despite the field's name, it holds the
    // ad-not-ready window. Each window has its own closer and player, so the shared event name
    // does not mix them up.
    closer.bonusGetPotPF = w.window;
    w.player->Bind("PotOfPFClose2", [&closer] { closer.PotOfPFClose2(); });
    Label& text = PhraseLabel(scene, "AdNotReadyText", w.card, FromTop(-382.0f, {520.0f, 80.0f}), "AdNotReadyText",
                              27.0f, style::kTextSoft);
    text.wrap = true;
    Button& ok = PhraseButton(scene, "AdNotReadyClose", w.card, FromBottom(34.0f, {300.0f, 90.0f}), "AdNotReadyOk");
    ok.onClick.push_back([&shop] { shop.NoAdIsReadyClose(); });
    shop.adIsNotReadyWindw = w.window;
    build.bonusShop.adNotReadyWindow = w.window;
}

// The boost panel sits under the income on the main screen while the doubled income runs.
void BuildBoostPanel(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& panel = Panel(scene, "BoostPanel", build.layers.hud,
                              LayoutRect::At({0.5f, 1.0f}, {-8.0f, -210.0f}, {372.0f, 66.0f}, {0.5f, 1.0f}),
                              Color{1, 1, 1, 0.9f}, Color::Hex(0xF2B523), 32.0f, 4.0f);
    // At 84 the icon is taller than the 66 of the panel, so it stands out past the panel's edges.
    Picture(scene, "BoostPanelIcon", &panel, LayoutRect::At({0.0f, 0.5f}, {34.0f, 0.0f}, {84.0f, 84.0f}), "boost.svg");
    Label& caption = PhraseLabel(scene, "BoostPanelCaption", &panel,
                                 LayoutRect::At({0.0f, 0.5f}, {84.0f, 0.0f}, {130.0f, 40.0f}, {0.0f, 0.5f}),
                                 "BoostPanelCaption", 22.0f, style::kTealText, true);
    caption.align = TextAlign::Left;
    // The time starts at 372 - 20 - 136 = 216 and the caption ends at 84 + 130 = 214, so neither
    // can be widened without overlapping the other.
    Label& time = Text(scene, "BoostTimeLabel", &panel,
                       LayoutRect::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {136.0f, 44.0f}, {1.0f, 0.5f}), "", 30.0f,
                       style::kText, TextAlign::Right, true);
    // Its `mainclicker` stays unset until Wire supplies the economy core.
    auto& bonus = panel.AddComponent<FelineGraceBonus>();
    bonus.felineGraceBonusText = &time.gameObject();
    panel.SetActive(false);
    build.bonusShop.boostPanel = &panel;
    build.bonusShop.shop->felineGraceBonusPanel = &panel;
}

// The currency-gain effect: coins thrown up towards the balance, then gone.
void BuildMoneyEffect(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& effect = scene.Create("MoneyEffect", build.layers.overlay,
                                      LayoutRect::At({0.5f, 1.0f}, {0.0f, -330.0f}, {240.0f, 160.0f}));
    Picture(scene, "MoneyEffectCoins", &effect, LayoutRect::Fill(), "currency_burst.svg");
    auto& player = effect.AddComponent<AnimationPlayer>();
    // The clip's length, the last key of each track and the closing event all use this value, so
    // they end together when it is changed.
    constexpr float kSeconds = 1.1f;
    // The coins pop past full size to 1.15, settle, and rise from -40 to 150 while shrinking to
    // 0.8. They are fully opaque from 0.12 s to 0.7 s, then fade. "Deactivate" comes at the end,
    // when alpha has reached 0, so hiding the object causes no visible jump.
    player.AddClip(clips::Clip(
        "MoneyPlusAnim2", kSeconds,
        {clips::Keys("", TrackProperty::Scale, {{0.0f, 0.4f}, {0.18f, 1.15f}, {0.3f, 1.0f}, {kSeconds, 0.8f}}),
         clips::Keys("", TrackProperty::OffsetY, {{0.0f, -40.0f}, {0.3f, 0.0f}, {kSeconds, 150.0f}}),
         clips::Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.7f, 1.0f}, {kSeconds, 0.0f}})},
        {{kSeconds, "Deactivate"}}));
    auto& money = effect.AddComponent<MoneyPlusScript>();
    money.moneyObj = &effect;
    // The name must match the event in the clip above; otherwise the finished effect would stay
    // active, merely transparent.
    player.Bind("Deactivate", [&money] { money.Deactivate(); });
    effect.SetActive(false);
    build.bonusShop.moneyEffect = &effect;
    build.bonusShop.shop->moneyObj = &effect;
}

}  // namespace

// BuildPanelContent must come first because it creates the shop the other four use. Those four do
// not read one another's results.
void BonusShopScreen::Author(ScreenBuild& build) {
    BuildPanelContent(build);
    BuildPotWindow(build);
    BuildAdNotReadyWindow(build);
    BuildBoostPanel(build);
    BuildMoneyEffect(build);
}

// Runs after Author, and after the economy, menu, cat shop and persistence references have been
// filled in, since it dereferences them without checks. Links go both ways: the shop and the boost
// panel receive the economy core, and the other pieces receive this screen's objects.
void BonusShopScreen::Wire(ScreenBuild& build) {
    const BonusShopRefs& refs = build.bonusShop;
    GameObject* core = build.economy.clickerObject;
    DonatShop& shop = *refs.shop;
    shop.mainclicker = core;
    shop.ADManagerObj = core;  // the advertising manager sits on the economy core's object
    // Relies on BuildBoostPanel having put this component on the panel.
    refs.boostPanel->GetComponent<FelineGraceBonus>()->mainclicker = core;

    Clicker& clicker = *build.economy.clicker;
    clicker.donatShopPanel = refs.shopObject;
    clicker.felineGraceBonusPanel = refs.boostPanel;
    ButtonShop& menu = *build.menu.menu;
    menu.DonatShopScript1 = &shop;
    menu.objPanDonatPot = refs.potWindow;
    build.catShop.shopPanel->donatShopPanelObj = refs.shopObject;
    build.persistence.save->donatShopPan = refs.shopObject;

    // Over every window of the overlay, whichever piece authored it: the coins fly over the
    // closing window, and the ad-not-ready window opens over the offer that asked for it.
    BringToFront(*refs.moneyEffect);
    // Called second so that this window ends up in front of the coins as well.
    BringToFront(*refs.adNotReadyWindow);
}
