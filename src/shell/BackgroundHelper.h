#pragma once
#include "platform/Component.h"

class Image;

// Scrolls its object's picture sideways without end: every frame the texture-coordinate
// rectangle moves on by `speed` picture widths per second, wrapping after one width.
class BackgroundHelper : public Component {
public:
    float speed = 0.0f;  // authored, picture widths per second

    void Start() override;
    void Update() override;

private:
    float pos = 0.0f;  // picture widths
    Image* image = nullptr;

    friend struct BackgroundHelperProbe;  // tests read the offset
};
