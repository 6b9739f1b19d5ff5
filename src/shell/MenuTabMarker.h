#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

class Canvas;
class Image;
class Label;

// Shows on the menu bar which panel is open: the button of a shown panel turns light, like a
// tab pulled forward, with its caption in dark text; the others keep the bar's colours.
class MenuTabMarker : public Component {
public:
    std::array<Canvas*, 4> panels{};  // the panels' drawing layers, in menu order
    std::array<Image*, 4> buttons{};  // the menu buttons' plates
    std::array<Label*, 4> captions{};
    Color closedFill, closedCaption, openFill, openEdge, openCaption;

    void Update() override;
};
