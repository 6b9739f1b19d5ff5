#pragma once
// A small hand-made cat window for the shop's unit tests: sixteen cats, the window's labels,
// images and bonus buttons, the bonus and picture windows, the fourteen popups and the row
// buttons, with a phrase table of short texts so composed labels are easy to read.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "shop/NotEnoughMoneyToBuy.h"
#include "shop/ShopPanel.h"
#include "support/Clips.h"
#include "support/Roster.h"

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
    std::unique_ptr<Scene> scene;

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
        Clicker::glbScore = 0.0;
        ShopPanel::numberCat = 0;
        ShopPanel::numberBonus = 0;
        Services services;
        services.translations = &table;
        scene = std::make_unique<Scene>(services);
        Build();
        scene->Load();
        scene->Frame(kFrame);  // starts run; the popups hide themselves
    }
    void TearDown() override { std::filesystem::remove_all(langDir); }

    template <class T>
    T& With(const std::string& objectName, GameObject* parent = nullptr) {
        return scene->Create(objectName, parent).AddComponent<T>();
    }

    void Build() {
        cats = TestRoster(*scene, [](int, Cat1& cat) {
                   cat.dpsCat = 10.0;
                   cat.costCat = 20.0;
                   cat.costMultipler = 2.0;
                   cat.thirdBonusNeed = 50;
                   cat.fourBonusNeed = 100;
                   cat.firstBonusCost = 100.0;
                   cat.secondBonusCost = 1000.0;
                   cat.thirdBonusCost = 10000.0;
                   cat.fourBonusCost = 100000.0;
                   cat.sprite = "cat_window.svg";
                   for (int k = 0; k < 4; ++k) {
                       const std::string n = std::to_string(k + 1);
                       cat.*kBuyable[k] = "buyable" + n;
                       cat.*kLocked[k] = "locked" + n;
                       cat.*kBought[k] = "bought" + n;
                   }
                   cat.bonusNonButt1 = "window1";
                   cat.bonusNonButt2 = "window2";
                   cat.bonusNonButt3 = "window3";
               }).cats;
        for (int i = 0; i < 16; ++i) {
            rows[i] = &With<Button>("Row" + std::to_string(i));
            rows[i]->interactable = i == 0;
        }

        catWindow = &scene->Create("CatWindow");
        shop = &catWindow->AddComponent<ShopPanel>();
        catPlayer = &catWindow->AddComponent<AnimationPlayer>();
        AddClip(*catPlayer, "OpenShop", 0.1f);
        AddClip(*catPlayer, "CloseShop", 0.25f, "SetActiveMenuFalse");
        AddClip(*catPlayer, "CloseBonusShop", 0.2f, "HideBonusWindow");
        catPlayer->Bind("SetActiveMenuFalse", [this] { shop->SetActiveMenuFalse(); });
        catPlayer->Bind("HideBonusWindow", [this] { bonusWindow->SetActive(false); });
        name = &With<Label>("CatName", catWindow);
        level = &With<Label>("CatLevel", catWindow);
        output = &With<Label>("CatOutput", catWindow);
        price = &With<Label>("CatPrice", catWindow);
        picture = &With<Image>("CatPicture", catWindow);
        flash = &With<AnimationPlayer>("CatFlash", catWindow);
        AddClip(*flash, "ShopFlashAnim", 0.5f);
        for (int k = 0; k < 4; ++k) {
            GameObject& b = scene->Create(std::to_string(k + 1), catWindow);
            bonusImages[k] = &b.AddComponent<Image>();
            bonusButtons[k] = &b.AddComponent<Button>();
        }

        bonusWindow = &scene->Create("BonusWindow", catWindow);
        bonusPlayer = &bonusWindow->AddComponent<AnimationPlayer>();
        AddClip(*bonusPlayer, "OpenBonusPan", 0.1f);
        AddClip(*bonusPlayer, "CloseBonusShop", 0.2f, "HideBonusWindow");
        bonusPlayer->Bind("HideBonusWindow", [this] { bonusWindow->SetActive(false); });
        bonusTitle = &With<Label>("BonusTitle", bonusWindow);
        bonusDescription = &With<Label>("BonusDescription", bonusWindow);
        bonusPrice = &With<Label>("BonusPrice", bonusWindow);
        bonusImage = &With<Image>("BonusImage", bonusWindow);
        buyBonus = &With<Button>("BuyBonusButton", bonusWindow);
        bonusFlash = &With<AnimationPlayer>("BonusFlash", bonusWindow);
        AddClip(*bonusFlash, "ShopFlashAnim", 0.5f);
        bonusWindow->SetActive(false);

        pictureWindow = &scene->Create("PictureWindow");
        picturePlayer = &pictureWindow->AddComponent<AnimationPlayer>();
        AddClip(*picturePlayer, "BonusPicFlashParent", 0.25f);
        pictureWindow->SetActive(false);

        GameObject& anchor = scene->Create("Popups");
        for (int k = 0; k < 7; ++k) {
            for (auto* list : {&bought, &notEnough}) {
                GameObject& p =
                    scene->Create((list == &bought ? "Bought" : "NotEnough") + std::to_string(k + 1), &anchor);
                p.AddComponent<Label>();
                p.AddComponent<NotEnoughMoneyToBuy>();
                (*list)[k] = &p;
            }
        }

        shop->ShopPanelObj = catWindow;
        shop->allButtonsShop = rows;
        shop->allCats = cats;
        shop->imgWindow = &picture->gameObject();
        shop->textName = &name->gameObject();
        shop->textLvl = &level->gameObject();
        shop->textDps = &output->gameObject();
        shop->textCost = &price->gameObject();
        shop->flashPanel = &flash->gameObject();
        shop->spriteQuest = "question.svg";
        shop->boughtPref = bought;
        shop->notEngMonPref = notEnough;
        shop->bonusButtonOne = &bonusButtons[0]->gameObject();
        shop->bonusButtonTwo = &bonusButtons[1]->gameObject();
        shop->bonusButtonThree = &bonusButtons[2]->gameObject();
        shop->bonusButtonFour = &bonusButtons[3]->gameObject();
        shop->newPanel = bonusWindow;
        shop->newPanelAnim = bonusPlayer;
        shop->imgWindowBonus = &bonusImage->gameObject();
        shop->textNameBonus = &bonusTitle->gameObject();
        shop->textDescriptionBonus = &bonusDescription->gameObject();
        shop->textCostBonus = &bonusPrice->gameObject();
        shop->buttonBuyBonus = &buyBonus->gameObject();
        shop->flashPanelBonus = &bonusFlash->gameObject();
        shop->BonusPicture = pictureWindow;
        shop->BonusPictureAnim = picturePlayer;
        shop->spriteQuestNonButt = "secret_question.svg";
    }

    // Chooses a cat as a list row press does, and fills the window.
    void Open(int cat) {
        ShopPanel::numberCat = cat;
        shop->GetCatsValue();
    }
    // Opens the bonus window on bonus k as the bonus button and the opening clip do.
    void OpenBonus(int k) {
        ShopPanel::numberBonus = k;
        bonusWindow->SetActive(true);
        shop->GetBonusValueFromCats();
    }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) scene->Frame(dt);
    }
};

}  // namespace shoptest
