#pragma once
#include <functional>
#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "scene/Style.h"

// Small helpers for authoring screen objects, so each builder reads like a layout.
namespace authoring {

// An object with a picture file (below content/pictures).
GameObject& Picture(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                    const std::string& picture);

// A rounded panel drawn as a generated shape.
GameObject& Panel(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect, Color fill,
                  Color edge = {0, 0, 0, 0}, float corner = style::kCorner, float edgeWidth = 4.0f);

// A label filling its rectangle.
Label& Text(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect, const std::string& text,
            float size = style::kBodySize, Color color = style::kText, TextAlign align = TextAlign::Center,
            bool bold = false);

// A rounded button with a caption; returns the Button (its object has the name given).
Button& TextButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& caption, Color fill = style::kAccent, Color textColor = style::kTextOnAccent,
                   float textSize = style::kBodySize);

// A button drawn as a picture.
Button& PictureButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                      const std::string& picture);

// A round cream knob with a picture on it, as the HUD's own buttons are (the language button,
// the gear); `rect` is square. The picture object is named `pictureName`.
Button& KnobButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& pictureName, const std::string& picture);

// A label showing a phrase key (re-read when the language changes).
Label& PhraseLabel(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                   const std::string& key, float size, Color color, bool bold = false);

// The game's main call-to-action: an orange pill with a phrase-key caption.
Button& PhraseButton(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
                     const std::string& key);

// Rectangles measured from the top or the bottom edge of the parent, centred across it.
LayoutRect FromTop(float y, Vec2 size, float x = 0.0f);
LayoutRect FromBottom(float y, Vec2 size);
// A rectangle across the parent with `left` and `right` margins, `height` tall, its top
// `top` below the parent's top edge.
LayoutRect Band(float left, float right, float top, float height);
// The parent less a margin at the top, at the bottom and on each side.
LayoutRect Inset(float top, float bottom, float sides);

// A see-through shade that blocks presses behind a window: it covers everything below the
// top edge of its parent, so the balance above a window stays readable. Given `reachUpTo`,
// it covers everything below that object's top edge too (the menu panels' titles and close
// controls, when the window stands lower than they do).
GameObject& Shade(Scene& scene, const std::string& name, GameObject* parent, GameObject* reachUpTo = nullptr,
                  Color color = style::kShade);

// A light overlay over a picture that flashes ("ShopFlashAnim") when something is bought;
// hidden (alpha 0) until then.
GameObject& Flash(Scene& scene, const std::string& name, GameObject* parent, float corner);

// The card of a window: an optional shade, the framed card with its title and close
// control, and a framed picture with its flash. Every object is named by the layout, so each
// window keeps the names its scripts and tests use.
struct WindowCardLayout {
    std::string shadeName;  // empty: no shade
    GameObject* shadeReachesUpTo = nullptr;
    std::string cardName;
    LayoutRect cardRect;
    Color cardEdge = style::kPanelEdge;
    bool cardBlocksPointer = false;
    std::string titleName;
    LayoutRect titleRect;
    float titleSize = style::kTitleSize;
    bool titleWraps = false;
    std::string closeName;
    LayoutRect closeRect;
    std::string frameName;
    LayoutRect frameRect;
    float frameCorner = 28.0f;
    std::string pictureName;
    LayoutRect pictureRect;
    std::string picture;
    std::string flashName;
};

struct WindowCard {
    GameObject* card = nullptr;
    Label* title = nullptr;
    Button* close = nullptr;
    GameObject* frame = nullptr;
    GameObject* picture = nullptr;
    GameObject* flash = nullptr;
};

WindowCard AddWindowCard(Scene& scene, GameObject& window, const WindowCardLayout& layout);

}  // namespace authoring
