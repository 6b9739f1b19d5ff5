#pragma once
#include <array>

#include "core/CatCatalog.h"

class Scene;
class GameObject;
class Clicker;
class Cat1;
class Label;

// Which store keeps the saved game.
enum class SaveStoreKind { File, KeyValue };

// What the screen builders share while they author one screen. Builders run in drawing
// order (backdrop and main screen first, windows last) and fill in what later ones need.
struct ScreenBuild {
    Scene& scene;
    const CatCatalog& cats;
    SaveStoreKind store = SaveStoreKind::File;

    // Main screen (economy core).
    GameObject* backdrop = nullptr;
    GameObject* hud = nullptr;            // balance and income labels, music toggle
    GameObject* clickerObject = nullptr;
    Clicker* clicker = nullptr;
    std::array<GameObject*, 16> catObjects{};  // "Cat1" .. "Cat16"
    std::array<Cat1*, 16> catRecords{};
    GameObject* bigButton = nullptr;
    GameObject* musicToggle = nullptr;    // carries the Toggle
    GameObject* audioManager = nullptr;   // carries the music AudioSource

    // Menu and panels (panel order: cats, achievements, catnip, bonus shop).
    GameObject* menuBar = nullptr;        // "ButtonShop"
    std::array<GameObject*, 4> panels{};
    GameObject* shopList = nullptr;       // "ShopList"
    GameObject* catWindow = nullptr;      // "CatWindow"
    GameObject* bonusWindow = nullptr;    // "BonusWindow"
    GameObject* pictureWindow = nullptr;  // "PictureWindow"

    // Persistence.
    GameObject* saveObject = nullptr;
};

// The builders, in the order the screen builds them.
void BuildMainScreen(ScreenBuild& build);    // backdrop, labels, big button, roster, toggle
void BuildShopScreens(ScreenBuild& build);   // menu bar, panels, cat window, bonus and picture windows
void BuildPersistence(ScreenBuild& build);   // the save component, wired to everything above
