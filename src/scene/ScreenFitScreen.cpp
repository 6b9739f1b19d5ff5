// Fitting the screen to every phone: the backdrop reaches the edges of any screen shape,
// the sky drifts past the windows, and what a player reads and presses keeps to the
// device's safe area.
#include "scene/ScreenFitScreen.h"

#include "platform/Image.h"
#include "scene/Authoring.h"
#include "scene/ScreenBuild.h"
#include "shell/BackgroundHelper.h"
#include "shell/FullScreenBlack.h"
#include "shell/SafeArea.h"

using namespace authoring;

namespace {

// The room picture is one canvas of the shortest height, standing on the canvas's bottom
// edge; taller canvases show more wallpaper above it. Its window panes are open: the sky
// picture behind them spans the panes' band (canvas y 590 to 920).
constexpr float kRoomHeight = 1280.0f;
constexpr float kSkyBottom = 590.0f;
constexpr float kSkyHeight = 330.0f;
constexpr float kWallpaperTile = 720.0f;
// Picture widths per second: the clouds take about a minute and a half to cross the room.
constexpr float kSkySpeed = 0.011f;
const Color kWallTop = Color::Hex(0xFFE7C2);
const Color kFloorBelow = Color::Hex(0xC9834A);
const Color kTopShade = Color::Hex(0xFFD9A8, 0.55f);

// A backdrop picture repeating out to the screen's edges.
GameObject& Repeating(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                      const std::string& picture, bool alsoUpAndDown) {
    GameObject& o = Picture(scene, name, parent, rect, picture);
    Image& image = *o.GetComponent<Image>();
    image.preserveAspect = false;
    image.repeatX = true;
    image.repeatY = alsoUpAndDown;
    o.drawsBeyondCanvas = true;
    return o;
}

void BuildBackdrop(ScreenBuild& build) {
    Scene& scene = build.scene;
    GameObject* layer = build.layers.backdrop;
    // Flat wall colour under everything, so no screen shape ever shows a bare edge.
    GameObject& fill = Panel(scene, "BackdropFill", layer, LayoutRect::Fill(), kWallTop, {0, 0, 0, 0}, 0.0f);
    fill.drawsBeyondCanvas = true;
    fill.GetComponent<Image>()->repeatX = fill.GetComponent<Image>()->repeatY = true;
    // The wall carries on above the room, its stripes and paw rows in step with the room's.
    Repeating(scene, "Wallpaper", layer,
              LayoutRect::At({0.5f, 0.0f}, {0.0f, kRoomHeight}, {kReferenceWidth, kWallpaperTile}, {0.5f, 0.0f}),
              "backdrop_wallpaper.svg", true);
    GameObject& sky =
        Repeating(scene, "Sky", layer,
                  LayoutRect::At({0.5f, 0.0f}, {0.0f, kSkyBottom}, {kReferenceWidth, kSkyHeight}, {0.5f, 0.0f}),
                  "backdrop_sky.svg", false);
    sky.AddComponent<BackgroundHelper>().speed = kSkySpeed;
    Repeating(scene, "Room", layer,
              LayoutRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {kReferenceWidth, kRoomHeight}, {0.5f, 0.0f}),
              "backdrop_room.svg", false);
    // Below the canvas on screens taller than its tallest shape: more floor.
    GameObject& below = Panel(scene, "FloorBelow", layer,
                              LayoutRect::At({0.5f, 0.0f}, {0.0f, 0.0f}, {kReferenceWidth, 400.0f}, {0.5f, 1.0f}),
                              kFloorBelow, {0, 0, 0, 0}, 0.0f);
    below.drawsBeyondCanvas = true;
    below.GetComponent<Image>()->repeatX = true;
    // A calm shade along the top edge of whatever screen the canvas is on.
    GameObject& shade = Panel(scene, "TopShade", layer,
                              LayoutRect::At({0.5f, 1.0f}, {0.0f, 0.0f}, {kReferenceWidth, 220.0f}, {0.5f, 1.0f}),
                              Color{kTopShade.r, kTopShade.g, kTopShade.b, 0.0f}, {0, 0, 0, 0}, 0.0f);
    shade.GetComponent<Image>()->shape.gradientTop = kTopShade;
    shade.GetComponent<Image>()->repeatX = true;
    shade.drawsBeyondCanvas = true;
}

}  // namespace

void ScreenFitScreen::Author(ScreenBuild& build) {
    BuildBackdrop(build);
    // What a player reads and presses keeps clear of notches, rounded corners and system
    // bars; the backdrop, the floor with its walkers and the full-screen overlays do not.
    for (GameObject* layer : {build.layers.hud, build.layers.panels, build.layers.windows, build.layers.menuBar})
        layer->AddComponent<SafeArea>();
    // Behind the status bar and a notch, above the safe area: the menu bar's colour, as the
    // bar itself reaches down under the system's gesture bar.
    LayoutRect above = LayoutRect::Fill();
    above.minAnchor = {0.0f, 1.0f};
    GameObject& cover = Panel(build.scene, "StatusBarCover", build.layers.hud, above, style::kBar, {0, 0, 0, 0}, 0.0f);
    cover.AddComponent<FullScreenBlack>();
}

void ScreenFitScreen::Wire(ScreenBuild&) {}
