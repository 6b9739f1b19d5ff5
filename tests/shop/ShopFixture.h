#pragma once
// The cat shop of the real screen for the shop's unit tests: the cat window with its labels,
// images and bonus buttons, the bonus window, the fourteen popups, the shop list's rows and
// the picture window, as the cat-shop and showcase pieces author and wire them (with the
// pieces they need: the economy core, the menu and the save). Sixteen cats with round numbers
// and short picture names, and a phrase table of short texts, so composed labels are easy
// to read.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "persistence/SaveTestSupport.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "scene/GameScreen.h"
#include "shop/NotEnoughMoneyToBuy.h"
#include "shop/ShopPanel.h"

namespace shoptest {

inline constexpr double kFrame = 1.0 / 60;

// The button pictures of bonuses 1..4 in their three states.
inline std::string Cat1::*const kBuyable[4] = {&Cat1::bonusSprite1, &Cat1::bonusSprite2, &Cat1::bonusSprite3,
                                               &Cat1::bonusSprite4};
inline std::string Cat1::*const kLocked[4] = {&Cat1::lockedBonus1, &Cat1::lockedBonus2, &Cat1::lockedBonus3,
                                              &Cat1::lockedBonus4};
inline std::string Cat1::*const kBought[4] = {&Cat1::boughtBonus1, &Cat1::boughtBonus2, &Cat1::boughtBonus3,
                                              &Cat1::boughtBonus4};

// Writes a one-language phrase table into a fresh temporary directory.
inline std::string WriteLang(const std::string& tag, const std::string& json) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("pf-shop-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "English.json") << json;
    return dir.string();
}

// Cat phrases count from 0 while the cat objects count from 1, so the object "Cat5" is shown as
// "Cat4". Only cats 0, 3, 4 and 15 and bonuses 1 and 5 have phrases here; a test that reads
// another name needs its entry added. "Level2" and "DPS2" are the short forms that the list rows
// show, as in "L250" and "25,000/s".
inline const char* kPhrases = R"({
  "Level": "Lv:", "Level2": "L", "Cost": "Cost:", "PFS": "PFS:", "DPS2": "/s",
  "Twofold": "x2", "Tenfold": "x10", "SecretIllust": "Secret", "OpenSecretIllust": "Open it",
  "CatLocal0": "Cat0", "CatLocal3": "Cat3", "CatLocal4": "Cat4", "CatLocal15": "Cat15",
  "NameOfBonus1": "Bonus1 ", "NameOfBonus5": "Bonus5 ",
  "BonusDescription1": "Desc1 ", "BonusDescription5": "Desc5 "
})";

struct ShopFixture : ::testing::Test {
    std::string langDir = WriteLang(::testing::UnitTest::GetInstance()->current_test_info()->name(), kPhrases);
    TranslationTable table{RuntimeLanguages(), langDir, "", "English"};
    ScratchDirectory dataDir;
    const CatCatalog catalog = LoadCatCatalog(std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/cats.json");
    ScreenPieces pieces;
    std::unique_ptr<Scene> scene;

    // These pointers and the ones below are filled by Build and refer to objects living in the
    // scene, so they must not be used after the scene is gone.
    std::array<Cat1*, 16> cats{};
    std::array<Button*, 16> rows{};
    GameObject* catWindow = nullptr;
    ShopPanel* shop = nullptr;
    AnimationPlayer* catPlayer = nullptr;
    AnimationPlayer* flash = nullptr;
    Label *name = nullptr, *level = nullptr, *output = nullptr, *price = nullptr;
    Image* picture = nullptr;
    std::array<Button*, 4> bonusButtons{};
    std::array<Image*, 4> bonusImages{};
    GameObject* bonusWindow = nullptr;
    AnimationPlayer* bonusPlayer = nullptr;
    AnimationPlayer* bonusFlash = nullptr;
    Label *bonusTitle = nullptr, *bonusDescription = nullptr, *bonusPrice = nullptr;
    Image* bonusImage = nullptr;
    Button* buyBonus = nullptr;
    GameObject* pictureWindow = nullptr;
    AnimationPlayer* picturePlayer = nullptr;
    std::array<GameObject*, 7> bought{}, notEnough{};

    void SetUp() override {
        Services services;
        services.translations = &table;
        services.dataDirectory = dataDir.path();
        pieces = BuildScreenPieces(services, ScreenMetrics{}, catalog, {"cat shop", "showcase"});
        scene = std::move(pieces.scene);
        Build();
        scene->Load();
        catWindow->SetActive(true);  // as a row press opens it
        scene->Frame(kFrame);        // starts run; the popups hide themselves
    }
    void TearDown() override {
        scene.reset();
        std::filesystem::remove_all(langDir);
    }

    // The test's cats, and the window's parts as the cat window holds them.
    void Build() {
        cats = pieces.build->economy.catRecords;
        for (Cat1* cat : cats) {
            cat->dpsCat = 10.0;
            cat->costCat = 20.0;
            cat->costMultipler = 2.0;
            cat->thirdBonusNeed = 50;
            cat->fourBonusNeed = 100;
            cat->firstBonusCost = 100.0;
            cat->secondBonusCost = 1000.0;
            cat->thirdBonusCost = 10000.0;
            cat->fourBonusCost = 100000.0;
            cat->sprite = "cat_window.svg";
            for (int k = 0; k < 4; ++k) {
                const std::string n = std::to_string(k + 1);
                cat->*kBuyable[k] = "buyable" + n;
                cat->*kLocked[k] = "locked" + n;
                cat->*kBought[k] = "bought" + n;
            }
            cat->bonusNonButt1 = "window1";
            cat->bonusNonButt2 = "window2";
            cat->bonusNonButt3 = "window3";
        }
        rows = pieces.build->catShop.rowButtons;
        // The balance moves only by the purchases under test: the economy core, which pays the
        // cats' income into it, stays switched off.
        pieces.build->economy.clicker->enabled = false;

        catWindow = pieces.build->catShop.catWindow;
        shop = pieces.build->catShop.shopPanel;
        catPlayer = catWindow->GetComponent<AnimationPlayer>();
        name = shop->textName->GetComponent<Label>();
        level = shop->textLvl->GetComponent<Label>();
        output = shop->textDps->GetComponent<Label>();
        price = shop->textCost->GetComponent<Label>();
        picture = shop->imgWindow->GetComponent<Image>();
        flash = shop->flashPanel->GetComponent<AnimationPlayer>();
        const std::array<GameObject*, 4> bonusObjects{shop->bonusButtonOne, shop->bonusButtonTwo,
                                                      shop->bonusButtonThree, shop->bonusButtonFour};
        for (int k = 0; k < 4; ++k) {
            bonusImages[k] = bonusObjects[k]->GetComponent<Image>();
            bonusButtons[k] = bonusObjects[k]->GetComponent<Button>();
        }

        bonusWindow = shop->newPanel;
        bonusPlayer = shop->newPanelAnim;
        bonusTitle = shop->textNameBonus->GetComponent<Label>();
        bonusDescription = shop->textDescriptionBonus->GetComponent<Label>();
        bonusPrice = shop->textCostBonus->GetComponent<Label>();
        bonusImage = shop->imgWindowBonus->GetComponent<Image>();
        buyBonus = shop->buttonBuyBonus->GetComponent<Button>();
        bonusFlash = shop->flashPanelBonus->GetComponent<AnimationPlayer>();

        pictureWindow = shop->BonusPicture;
        picturePlayer = shop->BonusPictureAnim;
        bought = shop->boughtPref;
        notEnough = shop->notEngMonPref;
    }

    // Chooses a cat as a list row press does, and fills the window.
    void Open(int cat) {
        // The selection is static and GetCatsValue takes no argument, so it must be set first. No
        // row button is pressed and no opening clip is played.
        ShopPanel::numberCat = cat;
        shop->GetCatsValue();
    }
    // Opens the bonus window on bonus k as the bonus button and the opening clip do.
    void OpenBonus(int k) {
        // k is stored unchanged, and the cat has to be chosen with Open beforehand, since the
        // bonus values come from the selected cat.
        ShopPanel::numberBonus = k;
        bonusWindow->SetActive(true);
        shop->GetBonusValueFromCats();
    }
    // Time moves only through these calls; Frames(15) advances the scene by about 0.25 s.
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) scene->Frame(dt);
    }
};

}  // namespace shoptest
