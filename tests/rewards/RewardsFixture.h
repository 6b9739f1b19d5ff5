#pragma once
// The rewards and the advertising of the real screen: the bonus-shop, offline-bonus and ads
// pieces as they author and wire them (with the pieces they need: the economy core, the
// menu, the cat shop and the save), on the real local advertising service. That is the
// economy core with the ad manager, the bonus shop with its offer buttons and labels, the
// pot and ad-not-ready windows, the offline-bonus window, the boost panel, the currency-gain
// effect, the interstitial and the stand-in's overlay. One cat earns, the others make nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ads/ADItestinal.h"
#include "ads/ADManager.h"
#include "core/Cat1.h"
#include "core/CatCatalog.h"
#include "core/Clicker.h"
#include "localization/Languages.h"
#include "persistence/SaveTestSupport.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/LocalAdService.h"
#include "rewards/BonusForAFK.h"
#include "rewards/DonatShop.h"
#include "scene/GameScreen.h"

class RewardsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // The default has no income and no translation table, so composed labels need a Build with
    // &english.
    void SetUp() override { Build(); }
    void TearDown() override {
        // The scene's components work with the ad service through a plain pointer, so the scene
        // must be gone before the service is. Build keeps the same order.
        scene.reset();
        ads.reset();
    }

    // A screen on a new service and a new data directory; the one cat earns `income` per second.
    void Build(LocalAdService::Mode mode = LocalAdService::Mode::Ready, double income = 0.0,
               TranslationTable* translations = nullptr) {
        scene.reset();
        ads = std::make_unique<LocalAdService>(mode);
        std::filesystem::remove_all(dataDir.path());
        std::filesystem::create_directories(dataDir.path());
        Services services;
        services.ads = ads.get();
        services.translations = translations;
        services.dataDirectory = dataDir.path();
        ScreenPieces pieces =
            BuildScreenPieces(services, ScreenMetrics{}, catalog, {"bonus shop", "offline bonus", "ads"});
        scene = std::move(pieces.scene);
        const ScreenBuild& build = *pieces.build;

        for (int i = 0; i < 16; ++i) {
            Cat1& cat = *build.economy.catRecords[static_cast<size_t>(i)];
            cat.dpsCat = i == 0 ? income : 0.0;
            cat.levelCat = i == 0 && income > 0.0 ? 1 : 0;
        }
        clicker = build.economy.clicker;
        manager = build.ads.manager;
        interstitial = build.ads.interstitial->GetComponent<ADItestinal>();
        shop = build.bonusShop.shop;
        boostButton = shop->felineGraceButton;
        boostCaption = shop->felineGraceButtonText;
        potButton = shop->potPFButton;
        potCaption = shop->potPFButtonText;
        totalTaps = shop->totalTapText;
        shares = {shop->unlockAch->GetComponent<Label>(), shop->unlockCats->GetComponent<Label>(),
                  shop->unlockUpgr->GetComponent<Label>()};
        potWindow = build.bonusShop.potWindow;
        potAmount = shop->bonusPotOfPFWindowDescr->GetComponent<Label>();
        notReadyWindow = build.bonusShop.adNotReadyWindow;
        afk = build.offlineBonus.bonus;
        afkWindow = build.offlineBonus.window;
        afkAmount = afk->textBonusAfk->GetComponent<Label>();
        boostPanel = build.bonusShop.boostPanel;
        money = build.bonusShop.moneyEffect;

        scene->Load();
        scene->Frame(kFrame);
    }

    // Long cooldowns pass a coarser frame: 7197 s take 71,970 frames at 0.1 s but 431,820 at 1/60.
    // The margin of 1e-9 keeps rounding in the sum from adding a frame.
    void Run(double seconds, double frame = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += frame) scene->Frame(frame);
    }
    void WaitUntilReady() { Run(LocalAdService::kLoadSeconds + 0.05); }
    // Counts from the moment of the call, so the video must have just been started. The extra 0.05
    // s is three frames past its end.
    void WatchToTheEnd() { Run(LocalAdService::kVideoSeconds + 0.05); }
    // Opens the offline-bonus window as the loading does.
    void OpenOfflineBonus(double amount) {
        // The amount goes in before the window is activated, so that it is there when the window
        // comes up. The run at the end outlasts the 0.2 s opening clip.
        afk->howMuschIsAFKBonus = amount;
        afkWindow->SetActive(true);
        afkWindow->GetComponent<AnimationPlayer>()->Play("OpenBonusPFPot");
        Run(0.25);
    }
    // The object must carry the Label itself, so the tests pass a button's caption and not the
    // button.
    std::string Text(const GameObject* o) const { return o->GetComponent<Label>()->text; }
    bool Interactable(const GameObject* button) const { return button->GetComponent<Button>()->interactable; }

    // The game's English texts, for the tests that read composed labels.
    TranslationTable english{RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English"};
    const CatCatalog catalog = LoadCatCatalog(std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/cats.json");
    ScratchDirectory dataDir;
    std::unique_ptr<LocalAdService> ads;
    std::unique_ptr<Scene> scene;
    Clicker* clicker = nullptr;
    ADManager* manager = nullptr;
    DonatShop* shop = nullptr;
    BonusForAFK* afk = nullptr;
    ADItestinal* interstitial = nullptr;
    GameObject* boostButton = nullptr;
    GameObject* boostCaption = nullptr;
    GameObject* potButton = nullptr;
    GameObject* potCaption = nullptr;
    Label* totalTaps = nullptr;
    std::array<Label*, 3> shares{};
    GameObject* potWindow = nullptr;
    Label* potAmount = nullptr;
    GameObject* notReadyWindow = nullptr;
    GameObject* afkWindow = nullptr;
    Label* afkAmount = nullptr;
    GameObject* boostPanel = nullptr;
    GameObject* money = nullptr;
};
