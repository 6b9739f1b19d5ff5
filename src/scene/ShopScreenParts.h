#pragma once
#include <array>

#include "scene/ScreenBuild.h"

class Button;
class ButtonShop;
class GameObject;
class ShopButtons;
class ShopPanel;
class ShopPanelButUpdate;
class ShopPanelButtonsActive;

// What the menu and shop builders hand each other while they author the screen.
struct ShopScreenParts {
    // The four panels (cats, achievements, catnip, bonus shop), their own menu instances
    // and the content area each panel offers.
    std::array<GameObject*, 4> panels{};
    std::array<ButtonShop*, 4> panelMenus{};
    std::array<Button*, 4> panelCloseButtons{};
    std::array<GameObject*, 4> panelBodies{};

    // The shop list.
    std::array<Button*, 16> rowButtons{};
    std::array<ShopButtons*, 16> rows{};
    ShopPanelButtonsActive* rowUnlocker = nullptr;
    ShopPanelButUpdate* rowUpdater = nullptr;

    // The cat window.
    ShopPanel* shopPanel = nullptr;

    ButtonShop* menu = nullptr;
};

// Menu side (MenuScreen.cpp): the panels come first, the menu bar is drawn over the windows.
void BuildMenuPanels(ScreenBuild& build, ShopScreenParts& parts);
void BuildMenuBar(ScreenBuild& build, ShopScreenParts& parts);
