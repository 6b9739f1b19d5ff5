#pragma once
#include <array>
#include <string>

#include "platform/Component.h"

class GameObject;

// The picture window: shows a cat's secret picture (0..15) or the all-achievements picture
// (16), chosen by whoever opens it.
class BonusPicSpriteChanger : public Component {
public:
    GameObject* panelPic = nullptr;
    static int changeSprite;
    std::array<std::string, 17> allBonusPics{};

    // The window covers the whole screen, so the back key closes it first, like a tap.
    void Update() override;

    void PictureChange();
    void OnClick();
    void WindowClose();
};
