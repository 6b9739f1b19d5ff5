// Presents and the rating prompt on the screen: the present icon that pops up in the HUD
// every three minutes, the present window it opens, the rating window, and the scheduler.
#include "scene/PresentsScreen.h"

#include "ads/ADManager.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "rewards/PresentClick.h"
#include "rewards/PresentEveryTenMin.h"
#include "rewards/PresentMoneyBonus.h"
#include "rewards/RateUsWindow.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"

using namespace authoring;

namespace {

// The windows start below the balance, so the player sees the present arrive there.
constexpr float kBelowHud = 140.0f;
// Each duration is used both as the length of its clip and as the timing of the tracks inside it,
// and the closing one also times the event, so a change here keeps them in step.
constexpr float kWindowOpenSeconds = 0.3f;
constexpr float kWindowCloseSeconds = 0.28f;

// Operations the icon's clips call:
//   "PresentAnimOpen"   StartAnimationIdle (at its end)
//   "PresentAnimClose"  PresentWindClose (at its end)
void AddIconClips(AnimationPlayer& player) {
    // The clips are static: they are built on the first call and then shared. The scale overshoots
    // to 1.15 at 0.32 s and settles at 1 at 0.5 s, the same moment at which the event fires.
    static const auto open =
        clips::Clip("PresentAnimOpen", 0.5f,
                    {clips::Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.2f, 1.0f}}),
                     clips::Keys("", TrackProperty::Scale, {{0.0f, 0.2f}, {0.32f, 1.15f}, {0.5f, 1.0f}})},
                    {{0.5f, "StartAnimationIdle"}});
    // A gentle hop with a squash, over and over, until it is tapped.
    static const auto idle = [] {
        // The clip is copied into an object that can still be changed, because looping is set
        // afterwards; it is then handed out as const like the other two. The hop lasts 0.5 s of
        // the 1.6 s and the rest is mostly a pause. Every track ends on the value it starts with,
        // so the loop repeats without a jump.
        auto clip = std::make_shared<AnimationClip>(*clips::Clip(
            "PresentAnimIdle", 1.6f,
            {clips::Keys("", TrackProperty::OffsetY, {{0.0f, 0.0f}, {0.25f, 14.0f}, {0.5f, 0.0f}, {1.6f, 0.0f}}),
             clips::Keys("", TrackProperty::Scale,
                         {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.6f, 1.06f}, {0.75f, 1.0f}, {1.6f, 1.0f}}),
             clips::Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {1.6f, 1.0f}})}));
        clip->loop = true;
        return std::shared_ptr<const AnimationClip>(clip);
    }();
    // The event time equals the length of the fade, so the operation is called when the icon has
    // faded out and not before.
    static const auto close =
        clips::Clip("PresentAnimClose", 0.3f, clips::FadeOut("", 1.35f, 0.3f), {{0.3f, "PresentWindClose"}});
    player.AddClip(open);
    player.AddClip(idle);
    player.AddClip(close);
}

// "PresentWinOpen" and "PresentWinClose" for a window of a shade and a card; the closing
// one ends in PresentBonusWinClose.
void AddWindowClips(AnimationPlayer& player, const std::string& shade, const std::string& card) {
    // The card and the shade are animated separately by name, so both names must match the objects
    // made in WindowWithCard. On opening, the shade is fully in after 0.18 s (0.6 of 0.3 s), while
    // the card is still popping in.
    std::vector<Track> open = clips::PopIn(card, 0.8f, kWindowOpenSeconds);
    open.push_back(clips::Keys(shade, TrackProperty::Alpha, {{0.0f, 0.0f}, {kWindowOpenSeconds * 0.6f, 1.0f}}));
    std::vector<Track> close = clips::FadeOut(card, 0.9f, kWindowCloseSeconds);
    close.push_back(clips::Keys(shade, TrackProperty::Alpha, {{0.0f, 1.0f}, {kWindowCloseSeconds, 0.0f}}));
    player.AddClip(clips::Clip("PresentWinOpen", kWindowOpenSeconds, std::move(open)));
    player.AddClip(clips::Clip("PresentWinClose", kWindowCloseSeconds, std::move(close),
                               {{kWindowCloseSeconds, "PresentBonusWinClose"}}));
}

// A window below the HUD: a shade over the game and a card in its middle.
GameObject& WindowWithCard(ScreenBuild& build, const std::string& name, const std::string& shade,
                           const std::string& card, Vec2 cardSize, GameObject*& cardOut) {
    // The pivot sits on the bottom edge, so the 140 units taken off the height come off the top
    // and leave the balance uncovered. The caller gets the window as the result and the card
    // through cardOut, which it uses as the parent for its own content.
    Scene& scene = build.scene;
    LayoutRect below = LayoutRect::Fill();
    below.pivot = {0.5f, 0.0f};
    below.size = {0.0f, -kBelowHud};
    GameObject& window = scene.Create(name, build.layers.overlay, below);
    // This reads the menu's published reference while authoring, not in Wire, so the menu piece
    // has to be authored before this one for the pointer to be set.
    Shade(scene, shade, &window, build.menu.panelTopLine);
    GameObject& c = Panel(scene, card, &window, LayoutRect::At({0.5f, 0.5f}, {0.0f, 20.0f}, cardSize), style::kPanel,
                          style::kAccent, 40.0f, 5.0f);
    c.GetComponent<Image>()->shape.gradientTop = style::kCard;
    c.GetComponent<Image>()->blocksPointer = true;
    cardOut = &c;
    return window;
}

// A quieter second choice: a cream pill with a chocolate caption.
Button& SecondaryButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                        const std::string& key, Color fill, Color text) {
    Button& button = TextButton(scene, name, parent, rect, "", fill, text, 34.0f);
    // Relies on TextButton naming its caption after the button with "Caption" added; the lookup is
    // not checked. The button itself is given an empty text, and the phrase key set here supplies
    // the wording.
    button.gameObject().FindDescendant(name + "Caption")->GetComponent<Label>()->phraseKey = key;
    return button;
}

// Anchor and pivot are both the top right corner, so the 150-unit icon sits 24 units from the
// right edge and spans 190 to 340 units below the top. The button, the clips and the script share
// one object, and the script is reached both by taps and by the events of the clips.
void BuildIcon(ScreenBuild& build) {
    PresentsRefs& refs = build.presents;
    // Top right, under the music toggle and clear of the big button.
    Button& button = PictureButton(build.scene, "PresentIcon", build.layers.hud,
                                   LayoutRect::At({1.0f, 1.0f}, {-24.0f, -190.0f}, {150.0f, 150.0f}, {1.0f, 1.0f}),
                                   "present_icon.svg");
    button.pressedTint = {0.92f, 0.90f, 0.88f, 1};
    GameObject& icon = button.gameObject();
    auto& player = icon.AddComponent<AnimationPlayer>();
    auto& click = icon.AddComponent<PresentClick>();
    AddIconClips(player);
    // These two names must match the events set in AddIconClips, which are plain strings that the
    // compiler cannot check against each other.
    player.Bind("StartAnimationIdle", [&click] { click.StartAnimationIdle(); });
    player.Bind("PresentWindClose", [&click] { click.PresentWindClose(); });
    button.onClick.push_back([&click] { click.ButtonPresentClick(); });
    // Authored hidden; the scheduler receives this object in Author.
    icon.SetActive(false);
    refs.icon = &icon;
    refs.iconScript = &click;
}

// The player and the reward script both sit on the window, and the two buttons and the closing
// event all lead to that one script. The lambdas hold it by reference, so it must live as long as
// the buttons and the player do.
void BuildPresentWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    PresentsRefs& refs = build.presents;
    GameObject* card = nullptr;
    GameObject& window = WindowWithCard(build, "PresentWindow", "PresentShade", "PresentCard", {620.0f, 830.0f}, card);
    auto& player = window.AddComponent<AnimationPlayer>();
    auto& present = window.AddComponent<PresentMoneyBonus>();
    AddWindowClips(player, "PresentShade", "PresentCard");
    // The rating window binds the same event name to its own script. The two do not clash, because
    // each window has its own player.
    player.Bind("PresentBonusWinClose", [&present] { present.PresentBonusWinClose(); });

    PhraseLabel(scene, "PresentTitle", card, FromTop(-30.0f, {580.0f, 60.0f}), "PresentTitle", style::kTitleSize,
                style::kText, true);
    Picture(scene, "PresentPicture", card, FromTop(-96.0f, {330.0f, 286.0f}), "present_window.svg");
    PhraseLabel(scene, "PresentText", card, FromTop(-392.0f, {580.0f, 40.0f}), "PresentText", style::kBodySize,
                style::kTextSoft);
    Label& amount = Text(scene, "PresentAmount", card, FromTop(-436.0f, {580.0f, 74.0f}), "", 58.0f, style::kPriceText,
                         TextAlign::Center, true);
    amount.minFontSize = style::kSmallestAmountSize;
    Label& note = PhraseLabel(scene, "PresentDoubleNote", card, FromBottom(262.0f, {560.0f, 34.0f}),
                              "PresentDoubleNote", style::kSmallSize, style::kTextSoft);
    note.wrap = true;
    Button& twice =
        PhraseButton(scene, "PresentDouble", card, FromBottom(156.0f, {420.0f, 96.0f}), "PresentDoubleCaption");
    Picture(scene, "PresentDoubleIcon", &twice.gameObject(),
            LayoutRect::At({0.0f, 0.5f}, {56.0f, 0.0f}, {56.0f, 56.0f}), "video_icon.svg");
    Button& once = SecondaryButton(scene, "PresentTake", card, FromBottom(34.0f, {340.0f, 90.0f}), "PresentTakeCaption",
                                   style::kTealButton, style::kTextOnAccent);
    twice.onClick.push_back([&present] { present.OnClickYes(); });
    once.onClick.push_back([&present] { present.OnClickNo(); });

    // The amount label is created empty, and the script is given its object rather than the Label
    // itself.
    present.textBonusPresent = &amount.gameObject();
    window.SetActive(false);
    refs.presentWindow = &window;
    refs.present = &present;
}

// Follows the same pattern as the present window, with the same clip names, but the script here is
// RateUsWindow and there is no amount to fill in.
void BuildRateWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    PresentsRefs& refs = build.presents;
    GameObject* card = nullptr;
    GameObject& window = WindowWithCard(build, "RateWindow", "RateShade", "RateCard", {620.0f, 800.0f}, card);
    auto& player = window.AddComponent<AnimationPlayer>();
    auto& rate = window.AddComponent<RateUsWindow>();
    AddWindowClips(player, "RateShade", "RateCard");
    player.Bind("PresentBonusWinClose", [&rate] { rate.PresentBonusWinClose(); });

    PhraseLabel(scene, "RateTitle", card, FromTop(-30.0f, {580.0f, 60.0f}), "RateTitle", style::kTitleSize,
                style::kText, true);
    Picture(scene, "RatePicture", card, FromTop(-96.0f, {330.0f, 286.0f}), "rate_window.svg");
    Label& text = PhraseLabel(scene, "RateText", card, FromTop(-398.0f, {540.0f, 130.0f}), "RateText", style::kBodySize,
                              style::kTextSoft);
    text.wrap = true;
    Button& yes = PhraseButton(scene, "RateYes", card, FromBottom(142.0f, {420.0f, 96.0f}), "RateYesCaption");
    Button& no = SecondaryButton(scene, "RateNo", card, FromBottom(34.0f, {300.0f, 84.0f}), "RateNoCaption",
                                 style::kCard, style::kTextSoft);
    // This button is filled with kCard, the colour the card's own gradient starts from, so the
    // outline is what sets it apart. The teal button of the present window needs none.
    no.gameObject().GetComponent<Image>()->shape.stroke = style::kCardEdge;
    no.gameObject().GetComponent<Image>()->shape.strokeWidth = 3.0f;
    yes.onClick.push_back([&rate] { rate.OnClickYes(); });
    no.onClick.push_back([&rate] { rate.OnClickNo(); });

    window.SetActive(false);
    refs.rateWindow = &window;
    refs.rate = &rate;
}

}  // namespace

// The three builders run first because the links below use the references they publish. The
// scheduler goes into the logic layer, where the save object must come last, so this has to run
// before PersistenceScreen::Author.
void PresentsScreen::Author(ScreenBuild& build) {
    BuildIcon(build);
    BuildPresentWindow(build);
    BuildRateWindow(build);
    PresentsRefs& refs = build.presents;
    LayoutRect none;
    none.size = {0, 0};
    refs.scheduler = &build.scene.Create("Presents", build.layers.logic, none).AddComponent<PresentEveryTenMin>();
    // Despite the field's name, the scheduler gets the icon here, not the window. The window is
    // given to the icon's script two lines below, so the chain runs from scheduler to icon to
    // present window.
    refs.scheduler->presentWindow = refs.icon;
    refs.scheduler->rateUsWindow = refs.rateWindow;
    refs.iconScript->presentWindow = refs.presentWindow;
    refs.rate->PresentEveryTenMin = refs.scheduler;
}

// Reads what the economy, bonus shop, ads and persistence pieces publish, so all of them must be
// authored by now; the ad manager and the save component are dereferenced without a check.
void PresentsScreen::Wire(ScreenBuild& build) {
    const PresentsRefs& refs = build.presents;
    refs.present->mainclicker = build.economy.clickerObject;
    refs.present->donatShopObj = build.bonusShop.shopObject;
    refs.present->moneyObj = build.bonusShop.moneyEffect;
    build.ads.manager->bonesPresentObj = refs.presentWindow;
    build.persistence.save->presentEveryTenMinScript = refs.scheduler;
}
