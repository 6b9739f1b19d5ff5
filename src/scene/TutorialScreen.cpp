// The first-run tutorial: a veil over the whole screen that takes every tap. The guide Mia
// (left) or Otto (right) talks in a speech bubble above them, and an illustration of the
// part of the game they explain sits at the top. The steps show and hide these objects.
#include "scene/TutorialScreen.h"

#include <string>

#include "persistence/SaveLoadCommon.h"
#include "platform/AnimationPlayer.h"
#include "scene/Authoring.h"
#include "scene/Clips.h"
#include "scene/PlayClipOnEnable.h"
#include "scene/ScreenBuild.h"
#include "scene/ShowWhileShown.h"
#include "shell/TutorialMain.h"

using namespace authoring;

namespace {

const Color kVeil{0.16f, 0.09f, 0.04f, 0.62f};
// The guides stand on the bottom edge, their bubble above them; the illustration hangs from
// the top. On a taller screen the gap between them grows.
constexpr float kGuideBottom = 84.0f;
constexpr float kGuideSize = 320.0f;
constexpr float kBubbleBottom = 372.0f;
const Vec2 kBubbleSize{680.0f, 309.0f};
const Vec2 kScreenSize{600.0f, 450.0f};
constexpr float kScreenTop = 130.0f;

// Whatever a step shows pops in.
std::shared_ptr<const AnimationClip> PopClip() {
    static const auto clip = clips::Clip("TutorialPop", 0.3f, clips::PopIn("", 0.86f, 0.3f));
    return clip;
}
std::shared_ptr<const AnimationClip> FadeInClip() {
    static const auto clip =
        clips::Clip("TutorialFadeIn", 0.35f, {clips::Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.35f, 1.0f}})});
    return clip;
}

void PlaysOnShow(GameObject& o, const std::shared_ptr<const AnimationClip>& clip) {
    o.AddComponent<AnimationPlayer>().AddClip(clip);
    o.AddComponent<PlayClipOnEnable>().clip = clip->name;
}

GameObject& Illustration(Scene& scene, const std::string& name, GameObject* parent, const std::string& picture) {
    GameObject& o = Picture(scene, name, parent, FromTop(-kScreenTop, kScreenSize), picture);
    PlaysOnShow(o, PopClip());
    o.SetActive(false);
    return o;
}

GameObject& Guide(Scene& scene, const std::string& name, GameObject* parent, bool left, const std::string& picture) {
    const LayoutRect rect =
        left ? LayoutRect::At({0.0f, 0.0f}, {12.0f, kGuideBottom}, {kGuideSize, kGuideSize}, {0.0f, 0.0f})
             : LayoutRect::At({1.0f, 0.0f}, {-12.0f, kGuideBottom}, {kGuideSize, kGuideSize}, {1.0f, 0.0f});
    GameObject& o = Picture(scene, name, parent, rect, picture);
    PlaysOnShow(o, PopClip());
    return o;
}

GameObject& Bubble(Scene& scene, const std::string& name, GameObject* parent, const std::string& picture) {
    GameObject& o = Picture(scene, name, parent, FromBottom(kBubbleBottom, kBubbleSize), picture);
    o.GetComponent<Image>()->preserveAspect = false;
    PlaysOnShow(o, PopClip());
    return o;
}

// A text panel inside a bubble, over the bubble's body (above its tail).
GameObject& BubbleText(Scene& scene, const std::string& name, GameObject* bubble, const std::string& key) {
    Label& label = PhraseLabel(scene, name, bubble, FromTop(-30.0f, {600.0f, 200.0f}), key, 31.0f, style::kText);
    label.wrap = true;
    GameObject& o = label.gameObject();
    PlaysOnShow(o, FadeInClip());
    o.SetActive(false);
    return o;
}

}  // namespace

void TutorialScreen::Author(ScreenBuild& build) {
    Scene& scene = build.scene;
    TutorialRefs& refs = build.tutorial;
    GameObject& root = Panel(scene, "Tutorial", build.layers.overlay, LayoutRect::Fill(), kVeil, {0, 0, 0, 0}, 0.0f);
    root.GetComponent<Image>()->blocksPointer = true;
    // The veil reaches the screen's edges, also beside the canvas of a wide window.
    root.drawsBeyondCanvas = true;
    root.GetComponent<Image>()->repeatX = root.GetComponent<Image>()->repeatY = true;
    Button& tap = root.AddComponent<Button>();
    tap.pressedTint = {1, 1, 1, 1};
    TutorialMain& t = root.AddComponent<TutorialMain>();
    tap.onClick.push_back([&t] { t.OnClickTutorial(); });

    // The art goes for good once the tutorial is over.
    GameObject& art = scene.Create("TutorialArt", &root, LayoutRect::Fill());

    t.SecondScreen = &Illustration(scene, "TutorialTapScreen", &art, "tutorial_tap.svg");
    GameObject& pill =
        Panel(scene, "TutorialTapPill", t.SecondScreen, LayoutRect::At({0.5f, 0.0f}, {0.0f, 6.0f}, {300.0f, 58.0f}),
              style::kAccent, style::kText, 29.0f, 4.0f);
    Label& caption = PhraseLabel(scene, "TutorialTapCaption", &pill, LayoutRect::Fill(), "TutorialText3", 30.0f,
                                 style::kTextOnAccent, true);
    t.ThirdText = &caption.gameObject();
    t.ThirdScreen = &Illustration(scene, "TutorialShopScreen", &art, "tutorial_shop.svg");
    t.FourScreen = &Illustration(scene, "TutorialCatnipScreen", &art, "tutorial_catnip.svg");
    // Steps 5 and 6 both show this screen, about the trophies and then about the bonus
    // panel: each picture goes with its words. The last step's words get a picture too.
    t.FiveScreen = &Illustration(scene, "TutorialRewardsScreen", &art, "");
    GameObject& trophies =
        Picture(scene, "TutorialTrophiesPicture", t.FiveScreen, LayoutRect::Fill(), "tutorial_trophies.svg");
    GameObject& bonus = Picture(scene, "TutorialBonusPicture", t.FiveScreen, LayoutRect::Fill(), "tutorial_bonus.svg");
    GameObject& away = Illustration(scene, "TutorialAwayScreen", &art, "tutorial_away.svg");
    for (GameObject* picture : {&trophies, &bonus}) {
        PlaysOnShow(*picture, PopClip());
        picture->SetActive(false);
    }

    t.Girl1 = &Guide(scene, "TutorialMia", &art, true, "tutorial_guide_1.svg");
    t.Girl2 = &Guide(scene, "TutorialOtto", &art, false, "tutorial_guide_2.svg");
    t.LeftBubble = &Bubble(scene, "TutorialLeftBubble", &art, "tutorial_bubble_left.svg");
    t.RightBubble = &Bubble(scene, "TutorialRightBubble", &art, "tutorial_bubble_right.svg");
    // Mia's words are in her bubble, Otto's in his: hiding a bubble hides what it holds.
    t.firstText = &BubbleText(scene, "TutorialText1", t.LeftBubble, "TutorialText1");
    t.secondText = &BubbleText(scene, "TutorialText2", t.LeftBubble, "TutorialText2");
    t.FourText = &BubbleText(scene, "TutorialText4", t.RightBubble, "TutorialText4");
    t.FiveText = &BubbleText(scene, "TutorialText5", t.RightBubble, "TutorialText5");
    t.SixText = &BubbleText(scene, "TutorialText6", t.RightBubble, "TutorialText6");
    t.SevenText = &BubbleText(scene, "TutorialText7", t.LeftBubble, "TutorialText7");
    t.EigthText = &BubbleText(scene, "TutorialText8", t.LeftBubble, "TutorialText8");
    t.NineText = &BubbleText(scene, "TutorialText9", t.LeftBubble, "TutorialText9");
    art.AddComponent<ShowWhileShown>().pairs = {{t.SevenText, &trophies}, {t.EigthText, &bonus}, {t.NineText, &away}};

    // The opening: Mia and her first words. Otto's first words wait in his hidden bubble.
    t.firstText->SetActive(true);
    t.FourText->SetActive(true);
    t.Girl2->SetActive(false);
    t.RightBubble->SetActive(false);

    // On a dark pill of its own, so it reads over the menu bar beneath the veil.
    GameObject& hintPill = Panel(scene, "TutorialTapHintPill", &root, FromBottom(24.0f, {470.0f, 58.0f}),
                                 Color{0.24f, 0.14f, 0.07f, 0.88f}, Color{1.0f, 0.85f, 0.62f, 0.7f}, 29.0f, 3.0f);
    PhraseLabel(scene, "TutorialTapHint", &hintPill, LayoutRect::Fill(), "TutorialTapHint", style::kSmallSize + 2.0f,
                style::kTextOnAccent, true);
    static const auto breathe = [] {
        auto clip = std::make_shared<AnimationClip>(
            *clips::Clip("TutorialHintBreathe", 1.8f,
                         {clips::Keys("", TrackProperty::Alpha, {{0.0f, 1.0f}, {0.9f, 0.45f}, {1.8f, 1.0f}})}));
        clip->loop = true;
        return std::shared_ptr<const AnimationClip>(clip);
    }();
    PlaysOnShow(hintPill, breathe);

    t.tutorialMain = &root;
    t.ObjectToDestroy = &art;
    refs.root = &root;
    refs.tutorial = &t;
}

void TutorialScreen::Wire(ScreenBuild& build) { build.persistence.save->tutorialPan = build.tutorial.root; }
