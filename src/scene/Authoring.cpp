#include "scene/Authoring.h"

namespace authoring {

GameObject& Picture(Scene& scene, const std::string& name, GameObject* parent,
                    const LayoutRect& rect, const std::string& picture) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& image = o.AddComponent<Image>();
    image.picture = picture;
    image.preserveAspect = true;
    return o;
}

GameObject& Panel(Scene& scene, const std::string& name, GameObject* parent,
                  const LayoutRect& rect, Color fill, Color edge, float corner, float edgeWidth) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& image = o.AddComponent<Image>();
    image.shape.kind = Shape::Kind::RoundedRect;
    image.shape.cornerRadius = corner;
    image.shape.fill = fill;
    image.shape.stroke = edge;
    image.shape.strokeWidth = edge.a > 0.0f ? edgeWidth : 0.0f;
    return o;
}

Label& Text(Scene& scene, const std::string& name, GameObject* parent, const LayoutRect& rect,
            const std::string& text, float size, Color color, TextAlign align, bool bold) {
    GameObject& o = scene.Create(name, parent, rect);
    auto& label = o.AddComponent<Label>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.align = align;
    label.bold = bold;
    return label;
}

Button& TextButton(Scene& scene, const std::string& name, GameObject* parent,
                   const LayoutRect& rect, const std::string& caption, Color fill,
                   Color textColor, float textSize) {
    GameObject& o = Panel(scene, name, parent, rect, fill, {0, 0, 0, 0}, rect.size.y * 0.5f);
    auto& button = o.AddComponent<Button>();
    Text(scene, name + "Caption", &o, LayoutRect::Fill(), caption, textSize, textColor,
         TextAlign::Center, true);
    return button;
}

Button& PictureButton(Scene& scene, const std::string& name, GameObject* parent,
                      const LayoutRect& rect, const std::string& picture) {
    GameObject& o = Picture(scene, name, parent, rect, picture);
    return o.AddComponent<Button>();
}

}  // namespace authoring
