// The economy core on the screen: the room, the sixteen cat records, the economy core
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
// The floating tap amounts: a deep warm brown, darker than the chocolate body text.
const Color kTapAmountColour = Color::Hex(0x7A2E0C);

void FillCat(Cat1& cat, const CatSpec& entry) {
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

void BuildBackdrop(ScreenBuild& build) {
    Scene& scene = build.scene;
    // A warm gradient under the picture, so the screen never shows bare black.
    GameObject& fill = Panel(scene, "BackdropFill", build.layers.backdrop, LayoutRect::Fill(),
                             style::kBackdropBottom, {0, 0, 0, 0}, 0.0f);
    fill.GetComponent<Image>()->shape.gradientTop = style::kBackdropTop;
    GameObject& backdrop =
        Picture(scene, "Backdrop", build.layers.backdrop, LayoutRect::Fill(), "backdrop.svg");
    backdrop.GetComponent<Image>()->preserveAspect = false;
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

void BuildHud(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& hud = *build.layers.hud;

    GameObject& pill = Panel(scene, "BalancePill", &hud,
                             LayoutRect::At({0.5f, 1.0f}, {-8.0f, -34.0f}, {468.0f, 100.0f}, {0.5f, 1.0f}),
                             style::kPanel, style::kPanelEdge, 50.0f, 5.0f);
    pill.GetComponent<Image>()->shape.gradientTop = style::kCard;
    Label& balance = Text(scene, "BalanceLabel", &pill,
                          LayoutRect::At({0.5f, 0.5f}, {0, 2}, {420.0f, 80.0f}), "", 44.0f,
                          style::kText, TextAlign::Center, true);

    GameObject& incomePill = Panel(scene, "IncomePill", &hud,
                                   LayoutRect::At({0.5f, 1.0f}, {-8.0f, -146.0f}, {360.0f, 54.0f}, {0.5f, 1.0f}),
                                   Color{1, 1, 1, 0.82f}, {0, 0, 0, 0}, 27.0f);
    Label& income = Text(scene, "IncomeLabel", &incomePill,
                         LayoutRect::At({0.5f, 0.5f}, {0, 1}, {320.0f, 44.0f}), "", 28.0f,
                         style::kTeal, TextAlign::Center, true);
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
    clip->duration = 0.9f;
    clip->tracks.push_back({"", TrackProperty::OffsetY, {{0.0f, 0.0f}, {0.9f, 150.0f}}});
    clip->tracks.push_back({"", TrackProperty::Alpha, {{0.0f, 1.0f}, {0.45f, 1.0f}, {0.9f, 0.0f}}});
    clip->tracks.push_back({"", TrackProperty::Scale, {{0.0f, 0.6f}, {0.12f, 1.15f}, {0.24f, 1.0f}}});
    return clip;
}

void BuildBigButton(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& glow = Panel(scene, "BigButtonGlow", build.layers.world,
                             LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {540.0f, 540.0f}),
                             Color{1, 1, 1, 0.30f}, {0, 0, 0, 0}, 0.0f);
    glow.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;

    Button& button = PictureButton(scene, "BigButton", build.layers.world,
                                   LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {kButtonSize, kButtonSize}),
                                   "big_cat.svg");
    button.pressedTint = {0.92f, 0.90f, 0.88f, 1};
    auto& player = button.gameObject().AddComponent<AnimationPlayer>();
    player.AddClip(SquashClip());
    Clicker* clicker = build.economy.clicker;
    button.onClick.push_back([clicker] { clicker->ClickOnButton(); });
    button.onClick.push_back([&player] { player.Play("Squash"); });
    build.economy.bigButton = &button.gameObject();

    // The fifteen floating amounts, over the button, on an arc above its middle. Taps in a row
    // land on slots far apart, so quick taps do not stack their numbers.
    GameObject& holder = scene.Create("TapPopups", build.layers.world,
                                      LayoutRect::At({0.5f, 0.5f}, {0, kButtonLift}, {kButtonSize, kButtonSize}));
    clicker->dpsPerClickParent = &holder;
    auto floatClip = FloatClip();
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 15; ++i) {
        const int slot = (i * 4) % 15;
        const float angle = (155.0f - 130.0f * slot / 14.0f) * kPi / 180.0f;
        const float radius = (slot % 2 == 0) ? 150.0f : 195.0f;
        const Vec2 at{radius * std::cos(angle), 30.0f + radius * std::sin(angle)};
        Label& label = Text(scene, "TapPopup" + std::to_string(i + 1), &holder,
                            LayoutRect::At({0.5f, 0.5f}, at, {260.0f, 64.0f}), "+1", 42.0f,
                            kTapAmountColour, TextAlign::Center, true);
        // Dark text with a cream halo below it reads over the light wall, the white glow
        // and the orange ring alike.
        label.shadow = true;
        label.shadowColor = Color{1.0f, 0.97f, 0.90f, 0.95f};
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
    GameObject& knob = Panel(scene, "MusicToggle", build.layers.hud,
                             LayoutRect::At({1.0f, 1.0f}, {-22.0f, -38.0f}, {92.0f, 92.0f}, {1.0f, 1.0f}),
                             style::kPanel, style::kPanelEdge, 46.0f, 4.0f);
    GameObject& icon = Picture(scene, "MusicIcon", &knob,
                               LayoutRect::At({0.5f, 0.5f}, {0, 0}, {72.0f, 72.0f}), "music_on.svg");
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
    BuildBackdrop(build);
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
