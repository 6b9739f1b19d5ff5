/*
 * Builds the frame that several reward windows share and leaves their content and behaviour to the
 * caller. BuildRewardWindow creates the window, its shade and its card, adds the two clips and
 * returns pointers to the parts. The caller then fills the card and binds the closing event on the
 * returned player. The menu piece must be authored first, because the shade takes its
 * panelTopLine.
 */
#include "scene/RewardWindow.h"

#include "platform/AnimationPlayer.h"
#include "platform/Scene.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"

using namespace authoring;

namespace {
// The balance stays in sight above a reward window, so the player sees the reward arrive.
constexpr float kBelowBalance = 150.0f;
constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.22f;

// The card is scaled by name while the whole window fades. Opening reaches full alpha at 0.14 s,
// half of 0.28 s; the closing event fires at 0.22 s, when the fade is complete.
void AddClips(AnimationPlayer& player, const std::string& card) {
    auto open = clips::PopIn(card, 0.8f, kOpenSeconds);
    open.push_back(clips::Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {kOpenSeconds * 0.5f, 1.0f}}));
    auto close = clips::FadeOut(card, 0.9f, kCloseSeconds);
    close.push_back(clips::Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {kCloseSeconds, 0.0f}}));
    player.AddClip(clips::Clip("OpenBonusPFPot", kOpenSeconds, std::move(open)));
    player.AddClip(clips::Clip("CloseBonusPFPot", kCloseSeconds, std::move(close), {{kCloseSeconds, "PotOfPFClose2"}}));
}
}  // namespace

RewardWindow BuildRewardWindow(ScreenBuild& build, GameObject* layer, const RewardWindowLayout& layout) {
    Scene& scene = build.scene;
    RewardWindow out;
    LayoutRect rect = LayoutRect::Fill();
    rect.pivot = {0.5f, 0.0f};
    rect.size = {0.0f, -kBelowBalance};
    rect.localPosition = {0.0f, -kBelowBalance * 0.5f};
    GameObject& window = scene.Create(layout.name, layer, rect);
    Shade(scene, layout.name + "Shade", &window, build.menu.panelTopLine);
    GameObject& card =
        Panel(scene, layout.name + "Card", &window, LayoutRect::At({0.5f, 0.5f}, {0.0f, 20.0f}, layout.cardSize),
              style::kPanel, style::kPanelEdge, 36.0f, 5.0f);
    card.GetComponent<Image>()->shape.gradientTop = style::kCard;
    card.GetComponent<Image>()->blocksPointer = true;
    out.title = &PhraseLabel(scene, layout.name + "Title", &card, FromTop(-30.0f, {layout.cardSize.x - 60.0f, 56.0f}),
                             layout.titleKey, style::kTitleSize, style::kText, true);
    GameObject& glow = Panel(scene, layout.name + "Glow", &card,
                             FromTop(-96.0f, {layout.pictureSize.x + 40.0f, layout.pictureSize.y + 20.0f}),
                             Color{1.0f, 0.86f, 0.62f, 0.35f}, {0, 0, 0, 0}, 0.0f);
    // The glow is authored before the picture so that it lies behind it. A 340 by 280 picture gets
    // a 380 by 300 ellipse.
    glow.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    out.picture = &Picture(scene, layout.name + "Picture", &card, FromTop(-106.0f, layout.pictureSize), layout.picture);
    auto& player = window.AddComponent<AnimationPlayer>();
    AddClips(player, card.name());
    window.SetActive(false);
    out.window = &window;
    out.card = &card;
    out.player = &player;
    return out;
}

// The parent is remembered first, then the object is moved to the root and back, which adds it
// again as the last child.
void BringToFront(GameObject& object) {
    GameObject* parent = object.parent();
    object.SetParent(&object.scene().root(), false);
    object.SetParent(parent, false);
}
