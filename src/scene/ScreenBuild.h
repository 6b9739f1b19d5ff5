#pragma once
#include <array>

#include "core/CatCatalog.h"
#include "persistence/SaveStoreKind.h"

class ADManager;
class AhievButtons;
class AnimationPlayer;
class BonusForAFK;
class BonusPicSpriteChanger;
class Button;
class ButtonShop;
class Cat1;
class CatWalker;
class Clicker;
class DonatShop;
class GameObject;
class PresentClick;
class PresentEveryTenMin;
class PresentMoneyBonus;
class RateUsWindow;
class RealAchievHolder;
class RealAhievBtuuons;
class KRLangChang;
class LocaleChanger;
class GameSettings;
class ImportWindow;
class LanguagePicker;
class Notification;
class ResetWindow;
class SaveLoadCommon;
class Scene;
class ShopButtons;
class ShopPanel;
class ShopPanelButUpdate;
class ShopPanelButtonsActive;
class SoundEffects;
class TutorialMain;

struct GameScreenOptions {
    SaveStoreKind store = SaveStoreKind::File;
};

// The layer roots, children of the screen root in drawing order: everything a piece authors
// goes below one of them, so what is drawn over what (and what a press reaches first) does
// not depend on the order in which the pieces are built.
struct ScreenLayers {
    GameObject* backdrop = nullptr;  // the room behind everything
    GameObject* world = nullptr;     // the big button and what walks on the floor
    GameObject* hud = nullptr;       // balance, income, music toggle
    GameObject* panels = nullptr;    // the four menu panels
    GameObject* windows = nullptr;   // the cat window, its bonus window and popups
    GameObject* menuBar = nullptr;   // the menu bar, drawn over the shop windows
    GameObject* overlay = nullptr;   // full-screen windows: pictures, rewards, tutorial, ads
    GameObject* logic = nullptr;     // objects without visuals; the save object comes last
};

// What each piece publishes for the others: objects and components that other pieces wire
// to. A piece fills its own struct in Author(); others read it in their Wire().

struct EconomyRefs {
    GameObject* clickerObject = nullptr;
    Clicker* clicker = nullptr;
    std::array<GameObject*, 16> catObjects{};  // "Cat1" .. "Cat16"
    std::array<Cat1*, 16> catRecords{};
    GameObject* bigButton = nullptr;
    GameObject* musicToggle = nullptr;   // carries the Toggle
    GameObject* audioManager = nullptr;  // carries the music AudioSource
};

struct MenuRefs {
    ButtonShop* menu = nullptr;     // the menu bar's instance, which holds the references
    GameObject* menuBar = nullptr;  // "ButtonShop"
    // Panel order: cats, achievements, catnip, bonus shop.
    std::array<GameObject*, 4> panels{};
    std::array<GameObject*, 4> panelBodies{};  // where each panel's content goes
    std::array<GameObject*, 4> menuButtons{};
    // A panel's card: every panel begins at its top edge, and windows shade from there down.
    GameObject* panelTopLine = nullptr;
};

struct CatShopRefs {
    ShopPanel* shopPanel = nullptr;     // on the cat window
    GameObject* catWindow = nullptr;    // "CatWindow"
    GameObject* bonusWindow = nullptr;  // "BonusWindow"
    GameObject* shopList = nullptr;     // "ShopList"
    std::array<Button*, 16> rowButtons{};
    std::array<ShopButtons*, 16> rows{};
    ShopPanelButtonsActive* rowUnlocker = nullptr;
    ShopPanelButUpdate* rowUpdater = nullptr;
};

struct ShowcaseRefs {
    GameObject* pictureWindow = nullptr;  // "PictureWindow"
    AnimationPlayer* pictureWindowAnim = nullptr;
    BonusPicSpriteChanger* changer = nullptr;
};

struct CatnipRefs {
    GameObject* ladderObject = nullptr;  // the catnip ladder's content in the catnip panel
    AhievButtons* ladder = nullptr;
};

struct AchievementsRefs {
    GameObject* holderObject = nullptr;  // "AchievementFlags", in the logic layer
    RealAchievHolder* holder = nullptr;
    std::array<RealAhievBtuuons*, 46> rows{};  // rows 1 to 46 in number order
};

struct PresentsRefs {
    PresentEveryTenMin* scheduler = nullptr;  // on "Presents" in the logic layer
    GameObject* icon = nullptr;               // "PresentIcon"
    PresentClick* iconScript = nullptr;
    GameObject* presentWindow = nullptr;  // "PresentWindow"
    PresentMoneyBonus* present = nullptr;
    GameObject* rateWindow = nullptr;  // "RateWindow"
    RateUsWindow* rate = nullptr;
};

struct TutorialRefs {
    GameObject* root = nullptr;  // "Tutorial", which takes the taps
    TutorialMain* tutorial = nullptr;
};

struct BonusShopRefs {
    GameObject* shopObject = nullptr;  // "BonusShop", in the bonus-shop panel
    DonatShop* shop = nullptr;
    GameObject* potWindow = nullptr;         // "PotWindow"
    GameObject* adNotReadyWindow = nullptr;  // "AdNotReadyWindow", opened by every offer
    GameObject* boostPanel = nullptr;        // "BoostPanel"
    GameObject* moneyEffect = nullptr;       // the currency-gain effect every reward shows
};

struct OfflineBonusRefs {
    GameObject* window = nullptr;  // "OfflineBonusWindow"
    BonusForAFK* bonus = nullptr;
};

struct AdsRefs {
    ADManager* manager = nullptr;        // on the economy core's object
    GameObject* interstitial = nullptr;  // carries ADItestinal
    GameObject* overlay = nullptr;       // "AdOverlay", the stand-in's video
};

struct WalkersRefs {
    GameObject* catWalkerObject = nullptr;  // "CatWalker", the spawner
    CatWalker* catWalker = nullptr;
};

struct LanguageRefs {
    LocaleChanger* localeChanger = nullptr;  // on "LocaleChanger"
    KRLangChang* fonts = nullptr;            // on "KRLangChang"
    Button* button = nullptr;                // "LanguageButton"
};

struct SoundRefs {
    SoundEffects* effects = nullptr;  // on "SoundEffects" in the logic layer
};

struct SettingsRefs {
    GameSettings* settings = nullptr;      // on "Settings" in the logic layer
    GameObject* window = nullptr;          // "SettingsWindow"
    Button* button = nullptr;              // "SettingsButton", the gear
    LanguagePicker* languages = nullptr;   // on "LanguageList"
    ImportWindow* importWindow = nullptr;  // on "ImportWindow"
    ResetWindow* resetWindow = nullptr;    // on "ResetWindow"
};

struct ReminderRefs {
    Notification* notification = nullptr;  // on "Notification"
};

struct PersistenceRefs {
    GameObject* saveObject = nullptr;  // "SaveLoad"
    SaveLoadCommon* save = nullptr;
};

// What the pieces share while they author one screen.
struct ScreenBuild {
    ScreenBuild(Scene& s, const CatCatalog& c, const GameScreenOptions& o, const ScreenLayers& l)
        : scene(s), cats(c), options(o), layers(l) {}

    Scene& scene;
    const CatCatalog& cats;
    GameScreenOptions options;
    ScreenLayers layers;

    EconomyRefs economy;
    MenuRefs menu;
    CatShopRefs catShop;
    ShowcaseRefs showcase;
    CatnipRefs catnip;
    AchievementsRefs achievements;
    BonusShopRefs bonusShop;
    OfflineBonusRefs offlineBonus;
    PresentsRefs presents;
    TutorialRefs tutorial;
    AdsRefs ads;
    WalkersRefs walkers;
    LanguageRefs language;
    SoundRefs sound;
    SettingsRefs settings;
    ReminderRefs reminders;
    PersistenceRefs persistence;
};
