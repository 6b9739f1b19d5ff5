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
GameObject& Picture(Scene& scene, const std::string& name, GameObject* parent,
                    const LayoutRect& rect, const std::string& picture);

// A rounded panel drawn as a generated shape.
GameObject& Panel(Scene& scene, const std::string& name, GameObject* parent,
                  const LayoutRect& rect, Color fill, Color edge = {0, 0, 0, 0},
                  float corner = style::kCorner, float edgeWidth = 4.0f);

// A label filling its rectangle.
Label& Text(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
            const std::string& text, float size = style::kBodySize, Color color = style::kText,
            TextAlign align = TextAlign::Center, bool bold = false);

// A rounded button with a caption; returns the Button (its object has the name given).
Button& TextButton(Scene& scene, const std::string& name, GameObject* parent,
                   const LayoutRect& rect, const std::string& caption,
                   Color fill = style::kAccent, Color textColor = style::kTextOnAccent,
                   float textSize = style::kBodySize);

// A button drawn as a picture.
Button& PictureButton(Scene& scene, const std::string& name, GameObject* parent,
                      const LayoutRect& rect, const std::string& picture);

}  // namespace authoring
