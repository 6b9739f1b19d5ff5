#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

// A generated shape, drawn as SVG at the size it is shown (rounded panels, pills, dots).
struct Shape {
    enum class Kind { None, RoundedRect, Ellipse };
    Kind kind = Kind::None;
    float cornerRadius = 0.0f;  // reference pixels
    Color fill{1, 1, 1, 1};
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0.0f;
    Color gradientTop{0, 0, 0, 0};  // alpha 0: flat fill
};

// A picture (an SVG file of content/pictures) or a generated shape, drawn to the object's
// rectangle and multiplied by `color`.
class Image : public Component {
public:
    std::string picture;  // file name below content/pictures; empty: no picture
    Shape shape;          // used when `picture` is empty
    Color color{1, 1, 1, 1};
    Rect uvRect{0, 0, 1, 1};      // texture-coordinate rectangle; x/y wrap around
    bool preserveAspect = false;  // fit the picture inside the rectangle, centred
    bool blocksPointer = false;   // a press on it stops here (windows, panels)
    // The tiling of uvRect goes on past the rectangle, out to the edges of what is drawn
    // (a backdrop reaching the screen's edges whatever its shape).
    bool repeatX = false;
    bool repeatY = false;

    bool HasContent() const { return !picture.empty() || shape.kind != Shape::Kind::None; }
    // Sizes the object to the picture's own size in pixels (its declared SVG size).
    void SetNativeSize();
};
