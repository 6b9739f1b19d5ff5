// The showcase: the full-screen picture window that shows a cat's secret picture and the
// picture for all achievements.
#include "scene/ShowcaseScreen.h"

#include <string>

#include "achievements/BonusPicSpriteChanger.h"
#include "platform/AnimationPlayer.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/ScreenBuild.h"
#include "shell/ButtonShop.h"
#include "shop/ShopPanel.h"

using namespace authoring;

namespace {

// Operations the clips' events call:
//   window "BonusPicFlashParent"                               PictureChange
//   window "BonusPicCLoseParent", picture "BonusPicChildClose" WindowClose
void AddPictureWindowClips(AnimationPlayer& window, AnimationPlayer& picture) {
    // The shade comes up, then the picture is chosen and pops in.
    static const auto flashParent =
        clips::Clip("BonusPicFlashParent", 0.25f,
                    {clips::Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.25f, 1.0f}})}, {{0.25f, "PictureChange"}});
    static const auto child = clips::Clip("BonusPicChild", 0.4f, clips::PopIn("", 0.5f, 0.4f));
    // Both closing clips end in WindowClose: the picture's own ends first; the window's is
    // there for a tap that comes before the picture was shown (the picture's clip cannot
    // run while it is hidden).
    static const auto closeParent =
        clips::Clip("BonusPicCLoseParent", 0.3f, {clips::Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {0.3f, 0.0f}})},
                    {{0.3f, "WindowClose"}});
    static const auto childClose =
        clips::Clip("BonusPicChildClose", 0.25f, clips::FadeOut("", 0.8f, 0.25f), {{0.25f, "WindowClose"}});
    window.AddClip(flashParent);
    window.AddClip(closeParent);
    picture.AddClip(child);
    picture.AddClip(childClose);
}

void BuildPictureWindow(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject& window = Panel(scene, "PictureWindow", build.layers.overlay, LayoutRect::Fill(),
                               Color{0.12f, 0.07f, 0.04f, 0.82f}, {0, 0, 0, 0}, 0.0f);
    window.GetComponent<Image>()->blocksPointer = true;
    // The shade reaches the screen's edges, also beside the canvas of a wide window.
    window.drawsBeyondCanvas = true;
    window.GetComponent<Image>()->repeatX = window.GetComponent<Image>()->repeatY = true;
    auto& tap = window.AddComponent<Button>();
    tap.pressedTint = {1, 1, 1, 1};
    auto& changer = window.AddComponent<BonusPicSpriteChanger>();
    auto& player = window.AddComponent<AnimationPlayer>();

    // The pictures carry their own frames; a soft glow sets them off the shade.
    GameObject& glow =
        Panel(scene, "PictureGlow", &window, LayoutRect::At({0.5f, 0.5f}, {0.0f, 60.0f}, {760.0f, 900.0f}),
              Color{1.0f, 0.93f, 0.78f, 0.22f}, {0, 0, 0, 0}, 0.0f);
    glow.GetComponent<Image>()->shape.kind = Shape::Kind::Ellipse;
    GameObject& picture =
        Picture(scene, "PicturePanel", &window, LayoutRect::At({0.5f, 0.5f}, {0.0f, 60.0f}, {660.0f, 800.0f}), "");
    auto& picturePlayer = picture.AddComponent<AnimationPlayer>();
    PhraseLabel(scene, "PictureHint", &window, FromBottom(236.0f, {620.0f, 44.0f}), "PictureTapToClose", 28.0f,
                style::kTextOnAccent);

    AddPictureWindowClips(player, picturePlayer);
    player.Bind("PictureChange", [&changer] { changer.PictureChange(); });
    player.Bind("WindowClose", [&changer] { changer.WindowClose(); });
    picturePlayer.Bind("WindowClose", [&changer] { changer.WindowClose(); });
    tap.onClick.push_back([&changer] { changer.OnClick(); });

    changer.panelPic = &picture;
    for (int i = 0; i < 16; ++i) changer.allBonusPics[i] = build.cats[i].secretPicture;
    changer.allBonusPics[16] = "all_achievements.svg";

    picture.SetActive(false);
    window.SetActive(false);
    build.showcase.pictureWindow = &window;
    build.showcase.pictureWindowAnim = &player;
    build.showcase.changer = &changer;
}

}  // namespace

void ShowcaseScreen::Author(ScreenBuild& build) {
    // Which picture is shown belongs to one screen; a new screen starts it afresh.
    BonusPicSpriteChanger::changeSprite = 0;
    BuildPictureWindow(build);
}

void ShowcaseScreen::Wire(ScreenBuild& build) {
    const ShowcaseRefs& refs = build.showcase;
    build.catShop.shopPanel->BonusPicture = refs.pictureWindow;
    build.catShop.shopPanel->BonusPictureAnim = refs.pictureWindowAnim;
    build.menu.menu->objPictureWindow = refs.pictureWindow;
}
