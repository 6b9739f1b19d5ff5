// The economy core on the screen: the sixteen cat records, the economy core
// itself, the balance and income labels, the big button with its floating tap amounts, and
// the music with its toggle.
#include "scene/EconomyScreen.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "platform/AudioSource.h"
#include "platform/Toggle.h"
#include "scene/Authoring.h"
#include "scene/PlayClipOnEnable.h"
#include "scene/ScreenBuild.h"

using namespace authoring;

namespace {

// The big button sits in the middle band (y ~200..1150), which the panels cover when open;
// the bottom 200 px belong to the menu bar.
constexpr float kButtonSize = 460.0f;
constexpr float kButtonLift = 20.0f;  // above the screen's centre
// The floating tap amounts (see BuildBigButton): where the first starts above the button's
// centre, how far each next one starts below it, and the band they wrap through.
constexpr float kTapTop = 230.0f;
constexpr float kTapStep = 100.0f / 3.0f;
constexpr float kTapRange = 500.0f;
// How long a tap amount shows, how far it rises meanwhile (about 17 px a tenth of a second,
// as the spacing below counts on) and when it starts to fade. It stays readable (alpha 0.3
// and more) for just under a second: any longer, and at ten taps a second a label would meet
// the one ten taps later, which the wrapping brings back to about the same height.
constexpr float kTapFloatSeconds = 1.2f;
constexpr float kTapRise = 200.0f;
constexpr float kTapFadeFrom = 0.45f;
// The floating tap amounts: white in a dark chocolate outline, at least 3:1 against the
// light wall, the white glow and the orange cat alike (the outline against the light ones,
// the white against the outline).
const Color kTapAmountColour = Color::Hex(0xFFFFFF);
const Color kTapOutline = Color::Hex(0x4A2208);

void FillCat(Cat1& cat, const CatEntry& entry) {
    cat.nameCat = entry.id;
    cat.levelCat = 0;
    cat.dpsCat = entry.dpsCat;
    cat.costCat = entry.costCat;
    cat.firstBonus = 1;
    cat.secondBonus = 1;
    cat.thirdBonus = 1;
    cat.fourBonus = 0;
    cat.thirdBonusNeed = entry.thirdBonusNeed;
    cat.fourBonusNeed = entry.fourBonusNeed;
    cat.costMultipler = entry.costMultipler;
    cat.sprite = entry.sprite;
    cat.bonusSprite1 = "bonus_1_buyable.svg";
    cat.bonusSprite2 = "bonus_2_buyable.svg";
    cat.bonusSprite3 = "bonus_3_buyable.svg";
    cat.bonusSprite4 = "bonus_4_buyable.svg";
    cat.lockedBonus1 = "bonus_1_locked.svg";
    cat.lockedBonus2 = "bonus_2_locked.svg";
    cat.lockedBonus3 = "bonus_3_locked.svg";
    cat.lockedBonus4 = "bonus_4_locked.svg";
    cat.boughtBonus1 = "bonus_1_bought.svg";
    cat.boughtBonus2 = "bonus_2_bought.svg";
    cat.boughtBonus3 = "bonus_3_bought.svg";
    cat.firstBonusCost = entry.firstBonusCost;
    cat.secondBonusCost = entry.secondBonusCost;
    cat.thirdBonusCost = entry.thirdBonusCost;
    cat.fourBonusCost = entry.fourBonusCost;
    cat.bonusPicture = entry.secretPicture;
    cat.CatWalkPic = entry.CatWalkPic;
    cat.speedWalkerCat = entry.speedWalkerCat;
    cat.spritePortrait = entry.spritePortrait;
    cat.boughtBonus4 = "bonus_4_bought.svg";
    cat.bonusNonButt1 = "bonus_window_1.svg";
    cat.bonusNonButt2 = "bonus_window_2.svg";
    cat.bonusNonButt3 = "bonus_window_3.svg";
}

// The cat records and the economy core carry no visuals: they live in the logic layer.
void BuildRosterAndCore(ScreenBuild& build) {
    LayoutRect none;
    none.size = {0, 0};
    EconomyRefs& refs = build.economy;
    for (size_t i = 0; i < 16; ++i) {
        GameObject& o = build.scene.Create("Cat" + std::to_string(i + 1), build.layers.logic, none);
        Cat1& cat = o.AddComponent<Cat1>();
        FillCat(cat, build.cats[i]);
        refs.catObjects[i] = &o;
        refs.catRecords[i] = &cat;
    }
    GameObject& core = build.scene.Create("Clicker", build.layers.logic, none);
    Clicker& clicker = core.AddComponent<Clicker>();
    clicker.allCats = refs.catObjects;
    clicker.langChangeWas = 0;
    refs.clickerObject = &core;
    refs.clicker = &clicker;
}

// The top bar: the balance over the income, the music toggle at its right end. It spans the
// width of the canvas, so the longest amounts (a balance of 10,000,000,000,000,000,000) fit
// on one line with digits at least 12 px tall on a 540-px-wide screen. It ends 126 px below
// the top, above the cat window on every screen shape.
constexpr float kHudTop = 12.0f;
constexpr float kHudHeight = 114.0f;
constexpr float kToggleSize = 84.0f;
constexpr float kHudTextLeft = 26.0f;
constexpr float kHudTextWidth = 688.0f - kHudTextLeft - 12.0f - kToggleSize - 14.0f;

void BuildHud(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& hud = *build.layers.hud;

    LayoutRect bar;
    bar.minAnchor = {0.0f, 1.0f};
    bar.maxAnchor = {1.0f, 1.0f};
    bar.pivot = {0.5f, 1.0f};
    bar.size = {-32.0f, kHudHeight};
    bar.localPosition = {0.0f, -kHudTop};
    GameObject& pill = Panel(scene, "BalancePill", &hud, bar, style::kPanel, style::kPanelEdge, 40.0f, 5.0f);
    pill.GetComponent<Image>()->shape.gradientTop = style::kCard;
    Label& balance = Text(scene, "BalanceLabel", &pill,
                          LayoutRect::At({0.0f, 1.0f}, {kHudTextLeft, -6.0f}, {kHudTextWidth, 60.0f}, {0.0f, 1.0f}), "",
                          42.0f, style::kText, TextAlign::Center, true);
    balance.minFontSize = style::kSmallestAmountSize;
    Label& income = Text(scene, "IncomeLabel", &pill,
                         LayoutRect::At({0.0f, 0.0f}, {kHudTextLeft, 10.0f}, {kHudTextWidth, 40.0f}, {0.0f, 0.0f}), "",
                         28.0f, style::kTealText, TextAlign::Center, true);
    income.minFontSize = style::kSmallestAmountSize;
    build.economy.clicker->moneyTab = &balance;
    build.economy.clicker->dpsTab = &income;
}

std::shared_ptr<AnimationClip> SquashClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Squash";
    clip->duration = 0.24f;
    clip->tracks.push_back({"", TrackProperty::Scale, {{0.0f, 1.0f}, {0.06f, 0.92f}, {0.16f, 1.04f}, {0.24f, 1.0f}}});
    return clip;
}

std::shared_ptr<AnimationClip> FloatClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "TapFloat";
    clip->duration = kTapFloatSeconds;
    clip->tracks.push_back({"", TrackProperty::OffsetY, {{0.0f, 0.0f}, {kTapFloatSeconds, kTapRise}}});
    clip->tracks.push_back({"", TrackProperty::Alpha, {{0.0f, 1.0f}, {kTapFadeFrom, 1.0f}, {kTapFloatSeconds, 0.0f}}});
    clip->tracks.push_back({"", TrackProperty::Scale, {{0.0f, 0.6f}, {0.12f, 1.15f}, {0.24f, 1.0f}}});
    return clip;
}

void BuildBigButton(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& glow = Panel(scene, "BigButtonGlow", build.layers.world,
                             LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {540.0f, 540.0f}), Color{1, 1, 1, 0.30f},
                             {0, 0, 0, 0}, 0.0f);
    glow.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;

    Button& button =
        PictureButton(scene, "BigButton", build.layers.world,
                      LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {kButtonSize, kButtonSize}), "big_cat.svg");
    button.pressedTint = {0.92f, 0.90f, 0.88f, 1};
    auto& player = button.gameObject().AddComponent<AnimationPlayer>();
    player.AddClip(SquashClip());
    Clicker* clicker = build.economy.clicker;
    button.onClick.push_back([clicker] { clicker->ClickOnButton(); });
    button.onClick.push_back([&player] { player.Play("Squash"); });
    build.economy.bigButton = &button.gameObject();

    // The fifteen floating amounts, over the button, used in turn. They all rise alike, so
    // two taps keep the same distance while both show: each slot stands a third of 100 px
    // below the one before (wrapping through 500 px), which with the 17 px a label rises
    // between taps at ten taps a second keeps every label in view at least 50 px from the
    // others. So even the longest amounts, one over another, stay readable.
    GameObject& holder = scene.Create("TapPopups", build.layers.world,
                                      LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {kButtonSize, kButtonSize}));
    clicker->dpsPerClickParent = &holder;
    auto floatClip = FloatClip();
    for (int i = 0; i < 15; ++i) {
        const float y = kTapTop - std::fmod(kTapStep * static_cast<float>(i), kTapRange);
        const Vec2 at{(i % 2 == 0 ? -1.0f : 1.0f) * 18.0f, y};
        Label& label =
            Text(scene, "TapPopup" + std::to_string(i + 1), &holder, LayoutRect::At({0.5f, 0.5f}, at, {500.0f, 48.0f}),
                 "+1", 34.0f, kTapAmountColour, TextAlign::Center, true);
        label.minFontSize = style::kSmallestAmountSize;
        label.shadow = true;
        label.outline = true;
        label.shadowColor = kTapOutline;
        GameObject& o = label.gameObject();
        o.AddComponent<AnimationPlayer>().AddClip(floatClip);
        o.AddComponent<PlayClipOnEnable>().clip = "TapFloat";
        o.SetActive(false);
        clicker->dpsPerClickPref[static_cast<size_t>(i)] = &o;
    }
}

void BuildMusic(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& audioObject = scene.Create("AudioManager", build.layers.logic, LayoutRect::At({0, 0}, {0, 0}, {0, 0}));
    AudioSource& music = audioObject.AddComponent<AudioSource>();
    music.clip = "purrflux_theme.ogg";
    music.loop = true;
    build.economy.audioManager = &audioObject;

    // The toggle is on while the music is off.
    GameObject& knob = Panel(scene, "MusicToggle", build.layers.hud->FindDescendant("BalancePill"),
                             LayoutRect::At({1.0f, 0.5f}, {-14.0f, 0.0f}, {kToggleSize, kToggleSize}, {1.0f, 0.5f}),
                             style::kPanel, style::kPanelEdge, kToggleSize * 0.5f, 4.0f);
    GameObject& icon =
        Picture(scene, "MusicIcon", &knob, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {66.0f, 66.0f}), "music_on.svg");
    Image* iconImage = icon.GetComponent<Image>();
    Toggle& toggle = knob.AddComponent<Toggle>();
    Button& press = knob.AddComponent<Button>();
    press.onClick.push_back([&toggle] { toggle.Flip(); });
    Clicker* clicker = build.economy.clicker;
    toggle.onValueChanged.push_back([clicker, &music, iconImage](bool off) {
        clicker->OnClickMusicOff();
        music.mute = off;
        iconImage->picture = off ? "music_off.svg" : "music_on.svg";
    });
    build.economy.musicToggle = &knob;
}

}  // namespace

void EconomyScreen::Author(ScreenBuild& build) {
    // The balance belongs to one screen; a new screen starts it afresh.
    Clicker::glbScore = 0.0;
    BuildRosterAndCore(build);
    BuildHud(build);
    BuildBigButton(build);
    BuildMusic(build);
}

void EconomyScreen::Wire(ScreenBuild& build) {
    const EconomyRefs& refs = build.economy;
    SaveLoadCommon* save = build.persistence.save;
    save->mainclicker = refs.clickerObject;
    save->allCats = refs.catObjects;
    save->audioManagerPan = refs.audioManager;
    save->musicOffButton = refs.musicToggle;
}
