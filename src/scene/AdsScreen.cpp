// The advertising: the ad manager (on the economy core's object), the interstitial, the
// hidden diagnostic card, and the full-screen overlay on which the local stand-in plays its
// "videos".
#include "scene/AdsScreen.h"

#include <memory>

#include "ads/ADItestinal.h"
#include "ads/ADManager.h"
#include "ads/_TestADSScr.h"
#include "platform/AnimationPlayer.h"
#include "scene/Authoring.h"
#include "scene/LocalAdOverlay.h"
#include "scene/PlayClipOnEnable.h"
#include "scene/RewardWindow.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"

using namespace authoring;

namespace {

constexpr float kVideoWidth = 640.0f;
constexpr float kVideoHeight = 363.0f;
constexpr float kProgressWidth = 560.0f;
// Opaque: nothing of the game reads through the video.
const Color kOverlayFill{0.09f, 0.06f, 0.04f, 1.0f};
const Color kSoftWhite{1.0f, 0.95f, 0.88f, 0.8f};

// The video "plays": the picture breathes gently for as long as it is shown.
std::shared_ptr<AnimationClip> PlayingClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "AdVideoPlaying";
    clip->duration = 1.6f;
    clip->loop = true;
    clip->tracks.push_back({"", TrackProperty::Scale, {{0.0f, 1.0f}, {0.8f, 1.035f}, {1.6f, 1.0f}}});
    return clip;
}

void BuildOverlay(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& overlay =
        Panel(scene, "AdOverlay", build.layers.overlay, LayoutRect::Fill(), kOverlayFill, {0, 0, 0, 0}, 0.0f);
    overlay.GetComponent<Image>()->blocksPointer = true;
    // The video's dark cover reaches the screen's edges, also beside the canvas.
    overlay.drawsBeyondCanvas = true;
    overlay.GetComponent<Image>()->repeatX = overlay.GetComponent<Image>()->repeatY = true;
    auto& stand = overlay.AddComponent<LocalAdOverlay>();

    PhraseLabel(scene, "AdOverlayTitle", &overlay, FromTop(-170.0f, {620.0f, 60.0f}), "AdVideoTitle", 46.0f,
                style::kTextOnAccent, true);

    GameObject& frame = Panel(scene, "AdVideoFrame", &overlay,
                              LayoutRect::At({0.5f, 0.5f}, {0.0f, 60.0f}, {kVideoWidth + 24.0f, kVideoHeight + 24.0f}),
                              Color::Hex(0x2A1B12), Color{1, 1, 1, 0.85f}, 26.0f, 5.0f);
    frame.clipsChildren = true;
    GameObject& video =
        Picture(scene, "AdVideoPicture", &frame,
                LayoutRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {kVideoWidth, kVideoHeight}), "ad_video.svg");
    video.AddComponent<AnimationPlayer>().AddClip(PlayingClip());
    video.AddComponent<PlayClipOnEnable>().clip = "AdVideoPlaying";

    Label& kind = Text(scene, "AdVideoKind", &overlay, LayoutRect::At({0.5f, 0.5f}, {0.0f, -170.0f}, {620.0f, 40.0f}),
                       "", 28.0f, style::kTextOnAccent, TextAlign::Center, true);
    GameObject& bar =
        Panel(scene, "AdProgress", &overlay, LayoutRect::At({0.5f, 0.5f}, {0.0f, -226.0f}, {kProgressWidth, 16.0f}),
              Color{1, 1, 1, 0.22f}, {0, 0, 0, 0}, 8.0f);
    GameObject& fill =
        Panel(scene, "AdProgressFill", &bar, LayoutRect::At({0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 16.0f}, {0.0f, 0.5f}),
              style::kAccent, {0, 0, 0, 0}, 8.0f);
    Label& countdown = Text(scene, "AdCountdown", &overlay,
                            LayoutRect::At({0.5f, 0.5f}, {0.0f, -272.0f}, {620.0f, 40.0f}), "", 28.0f, kSoftWhite);
    Button& skip = TextButton(scene, "AdSkip", &overlay, FromBottom(170.0f, {260.0f, 84.0f}), "", Color{1, 1, 1, 0.16f},
                              style::kTextOnAccent, 32.0f);
    skip.gameObject().GetComponent<Image>()->shape.stroke = Color{1, 1, 1, 0.75f};
    skip.gameObject().GetComponent<Image>()->shape.strokeWidth = 3.0f;
    skip.gameObject().FindDescendant("AdSkipCaption")->GetComponent<Label>()->phraseKey = "AdVideoSkip";
    skip.onClick.push_back([&stand] { stand.OnClickSkip(); });

    stand.countdown = &countdown;
    stand.kind = &kind;
    stand.skip = &skip;
    stand.progress = &fill;
    stand.progressWidth = kProgressWidth;
    // The stand-in shows its videos here; another advertising service has screens of its own.
    if (auto* local = dynamic_cast<OverlayAdService*>(build.scene.services().ads)) stand.AttachTo(*local);
    overlay.SetActive(false);
    build.ads.overlay = &overlay;
}

// A developer's card showing a number; nothing a player can reach opens it.
void BuildDiagnosticCard(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& card =
        Panel(scene, "TestAdsCard", build.layers.overlay, LayoutRect::At({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 120.0f}),
              style::kPanel, style::kPanelEdge, 24.0f, 4.0f);
    auto& diagnostic = card.AddComponent<_TestADSScr>();
    diagnostic.text = &Text(scene, "TestAdsText", &card, LayoutRect::Fill(), "", 30.0f, style::kText);
    diagnostic.index = 0;
    card.SetActive(false);
}

}  // namespace

void AdsScreen::Author(ScreenBuild& build) {
    build.ads.manager = &build.economy.clickerObject->AddComponent<ADManager>();
    LayoutRect none;
    none.size = {0, 0};
    GameObject& interstitial = build.scene.Create("ADItestinal", build.layers.logic, none);
    interstitial.AddComponent<ADItestinal>();
    build.ads.interstitial = &interstitial;
    BuildDiagnosticCard(build);
    BuildOverlay(build);
}

void AdsScreen::Wire(ScreenBuild& build) {
    ADManager& manager = *build.ads.manager;
    manager.DonatShopObj = build.bonusShop.shopObject;
    manager.bonesAfkObj = build.offlineBonus.window;
    // bonesPresentObj is the present window's, wired by its piece.
    build.menu.menu->ADItestinalObj = build.ads.interstitial;
    // A video covers everything, whatever was authored into the overlay after it. This
    // piece wires after the bonus shop, so the video is also above the windows it moved.
    BringToFront(*build.ads.overlay);
}
