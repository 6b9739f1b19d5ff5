/*
 * Helpers from which the screens are assembled: each creates a scene object under a given parent,
 * adds its components and returns a reference for the caller to adjust or wire. The larger ones
 * are layered on Panel, Picture and Text, so a change to those three reaches buttons, shades and
 * window cards alike. The rectangle helpers measure from the parent's edges, with y growing
 * upwards. No click handlers are attached here.
 */
#include "scene/Authoring.h"

#include "platform/AnimationPlayer.h"
#include "scene/Clips.h"
#include "scene/ShadeReachesUp.h"

namespace authoring {

GameObject& Picture(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                    const std::string& picture) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& image = o.AddComponent<Image>();
    image.picture = picture;
    image.preserveAspect = true;
    return o;
}

GameObject& Panel(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect, Color fill,
                  Color edge, float corner, float edgeWidth) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& image = o.AddComponent<Image>();
    image.shape.kind = Shape::Kind::RoundedRect;
    image.shape.cornerRadius = corner;
    image.shape.fill = fill;
    image.shape.stroke = edge;
    // An edge with zero alpha also gets zero width, whatever edgeWidth says. A caller that gives
    // such a panel a stroke colour later must set strokeWidth as well, or no edge appears.
    image.shape.strokeWidth = edge.a > 0.0f ? edgeWidth : 0.0f;
    return o;
}

Label& Text(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect, const std::string& text,
            float size, Color color, TextAlign align, bool bold) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& label = o.AddComponent<Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    return label;
}

Button& TextButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& caption, Color fill, Color textColor, float textSize) {
    // A corner radius of half the height makes the ends semicircles: an 84-high button gets a
    // radius of 42. This reads rect.size.y as a real height, so the rectangle must not be one
    // stretched vertically.
    GameObject& o = Panel(scene, name, parent, rect, fill, {0, 0, 0, 0}, rect.size.y * 0.5f);
    auto& button = o.AddComponent<Button>();
    // The caption is a child named after the button plus "Caption". PhraseButton and other callers
    // find it by that name, so the suffix has to stay the same in each place.
    Text(scene, name + "Caption", &o, LayoutRect::Fill(), caption, textSize, textColor, TextAlign::Center, true);
    return button;
}

Button& PictureButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                      const std::string& picture) {
    GameObject& o = Picture(scene, name, parent, rect, picture);
    return o.AddComponent<Button>();
}

Button& KnobButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& pictureName, const std::string& picture) {
    GameObject& knob = Panel(scene, name, parent, rect, style::kPanel, style::kPanelEdge, rect.size.x * 0.5f, 4.0f);
    // The picture keeps its proportion to the knob at any size: 66 across in a knob of 84, 33 in
    // one of 42.
    const float inner = rect.size.x * (66.0f / 84.0f);
    Picture(scene, pictureName, &knob, LayoutRect::At({0.5f, 0.5f}, {0, 0}, {inner, inner}), picture);
    Button& button = knob.AddComponent<Button>();
    button.pressedTint = {0.92f, 0.90f, 0.88f, 1};
    return button;
}

Label& PhraseLabel(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& key, float size, Color color, bool bold) {
    Label& label = Text(scene, name, parent, rect, "", size, color, TextAlign::Center, bold);
    label.phraseKey = key;
    return label;
}

Button& PhraseButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                     const std::string& key) {
    Button& button = TextButton(scene, name, parent, rect, "", style::kAccent, style::kTextOnOrange, 38.0f);
    // The lookup result is used unchecked; it relies on TextButton having just created the caption
    // with a Label.
    button.gameObject().FindDescendant(name + "Caption")->GetComponent<Label>()->phraseKey = key;
    button.gameObject().GetComponent<Image>()->shape.gradientTop = Color::Hex(0xFFAA4D);
    return button;
}

LayoutRect FromTop(float y, Vec2 size, float x) { return LayoutRect::At({0.5f, 1.0f}, {x, y}, size, {0.5f, 1.0f}); }

LayoutRect FromBottom(float y, Vec2 size) { return LayoutRect::At({0.5f, 0.0f}, {0.0f, y}, size, {0.5f, 0.0f}); }

// The anchors span the parent's width, so size.x is a difference from that width, not a width:
// margins of 18 and 18 give -36. Height is absolute, and top counts downwards, hence the minus
// sign.
LayoutRect Band(float left, float right, float top, float height) {
    LayoutRect r;
    r.minAnchor = {0.0f, 1.0f};
    r.maxAnchor = {1.0f, 1.0f};
    r.pivot = {0.0f, 1.0f};
    r.size = {-(left + right), height};
    r.localPosition = {left, -top};
    return r;
}

// The size shrinks by both margins and the centre then shifts by half their difference. With top
// 252, bottom 14 and sides 8, the size is {-16, -266} and the centre moves 119 down, leaving
// exactly 252 above and 14 below.
LayoutRect Inset(float top, float bottom, float sides) {
    LayoutRect r = LayoutRect::Fill();
    r.size = {-2.0f * sides, -(top + bottom)};
    r.localPosition = {0.0f, (bottom - top) * 0.5f};
    return r;
}

GameObject& Shade(Scene& scene, const std::string& name, GameObject* parent, GameObject* reachUpTo, Color color) {
    LayoutRect rect;
    rect.minAnchor = {0.0f, 1.0f};
    rect.maxAnchor = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    // Stretched across, the shade is 2600 wider than its parent, 1300 on either side; its 3600
    // height is absolute and hangs from the parent's top edge.
    rect.size = {2600.0f, 3600.0f};
    GameObject& shade = Panel(scene, name, parent, rect, color, {0, 0, 0, 0}, 0.0f);
    // Keeps taps on the shade from reaching what lies beneath it.
    shade.GetComponent<Image>()->blocksPointer = true;
    // Beside the canvas too, on screens wider or taller than it.
    shade.drawsBeyondCanvas = true;
    if (reachUpTo) shade.AddComponent<ShadeReachesUp>().line = reachUpTo;
    return shade;
}

GameObject& Flash(Scene& scene, const std::string& name, GameObject* parent, float corner) {
    static const Color kFlash{1.0f, 0.98f, 0.9f, 1.0f};
    GameObject& flash = Panel(scene, name, parent, LayoutRect::Fill(), kFlash, {0, 0, 0, 0}, corner);
    // Starts invisible, so the flash can lie over its parent without hiding it until something
    // raises the alpha.
    flash.alpha = 0.0f;
    flash.AddComponent<AnimationPlayer>().AddClip(clips::FlashClip());
    return flash;
}

WindowCard AddWindowCard(Scene& scene, GameObject& window, const WindowCardLayout& layout) {
    WindowCard out;
    // The shade is created before the card so that it lies behind it. An empty shadeName leaves
    // the window without one.
    if (!layout.shadeName.empty()) Shade(scene, layout.shadeName, &window, layout.shadeReachesUpTo);
    GameObject& card =
        Panel(scene, layout.cardName, &window, layout.cardRect, style::kPanel, layout.cardEdge, 36.0f, 5.0f);
    if (layout.cardBlocksPointer) card.GetComponent<Image>()->blocksPointer = true;
    out.card = &card;
    // The title starts empty; the caller fills in its text or phrase key through the returned
    // card.
    out.title = &Text(scene, layout.titleName, &card, layout.titleRect, "", layout.titleSize, style::kText,
                      TextAlign::Center, true);
    out.title->wrap = layout.titleWraps;
    out.close = &PictureButton(scene, layout.closeName, &card, layout.closeRect, "close.svg");
    out.frame = &Panel(scene, layout.frameName, &card, layout.frameRect, style::kCard, style::kCardEdge,
                       layout.frameCorner, 3.0f);
    // Picture and flash are children of the frame, so pictureRect is relative to the frame, not
    // the card. The flash comes after the picture to cover it, and shares the frame's corner
    // radius so it does not stick out at the rounded corners.
    out.picture = &Picture(scene, layout.pictureName, out.frame, layout.pictureRect, layout.picture);
    out.flash = &Flash(scene, layout.flashName, out.frame, layout.frameCorner);
    return out;
}

}  // namespace authoring
