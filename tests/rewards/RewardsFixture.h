#pragma once
// A small screen for the rewards and the advertising: the economy core with the ad
// manager, one earning cat, the bonus shop with its offer buttons and labels, the pot and
// ad-not-ready windows, the offline-bonus window, the boost panel, the currency-gain effect,
// the interstitial and the stand-in's overlay, all on the real local advertising service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ADItestinal.h"
#include "ads/ADManager.h"
#include "core/Clicker.h"
#include "core/FelineGraceBonus.h"
#include "localization/Languages.h"
#include "platform/AnimationPlayer.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Scene.h"
#include "platform/TranslationTable.h"
#include "platform/desktop/LocalAdService.h"
#include "rewards/BonusForAFK.h"
#include "rewards/BonusPFClose.h"
#include "rewards/DonatShop.h"
#include "rewards/MoneyPlusScript.h"
#include "scene/LocalAdOverlay.h"
#include "support/Clips.h"
#include "support/Roster.h"

class RewardsFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override { Build(); }
    void TearDown() override {
        scene.reset();
        ads.reset();
    }

    // A screen on a new service; the one cat earns `income` per second.
    void Build(LocalAdService::Mode mode = LocalAdService::Mode::Ready, double income = 0.0,
               TranslationTable* translations = nullptr) {
        scene.reset();
        ads = std::make_unique<LocalAdService>(mode);
        Clicker::glbScore = 0.0;
        Services services;
        services.ads = ads.get();
        services.translations = translations;
        scene = std::make_unique<Scene>(services);
        Scene& s = *scene;

        GameObject& core = s.Create("Clicker");
        clicker = &core.AddComponent<Clicker>();
        manager = &core.AddComponent<ADManager>();
        const TestRoster roster(s, [income](int i, Cat1& cat) {
            cat.dpsCat = i == 0 ? income : 0.0;
            cat.levelCat = i == 0 && income > 0.0 ? 1 : 0;
        });
        clicker->allCats = roster.objects;

        GameObject& shopObject = s.Create("BonusShop");
        shop = &shopObject.AddComponent<DonatShop>();
        boostButton = &OfferButton("BoostOfferButton", boostCaption);
        potButton = &OfferButton("PotOfferButton", potCaption);
        totalTaps = &s.Create("TotalTapsLabel", &shopObject).AddComponent<Label>();
        shares[0] = &s.Create("AchievementsShareLabel", &shopObject).AddComponent<Label>();
        shares[1] = &s.Create("CatsShareLabel", &shopObject).AddComponent<Label>();
        shares[2] = &s.Create("UpgradesShareLabel", &shopObject).AddComponent<Label>();

        potWindow = &Window("PotWindow");
        potAmount = &s.Create("PotAmount", potWindow).AddComponent<Label>();
        notReadyWindow = &Window("AdNotReadyWindow");

        afkWindow = &s.Create("OfflineBonusWindow");
        afk = &afkWindow->AddComponent<BonusForAFK>();
        auto& afkPlayer = afkWindow->AddComponent<AnimationPlayer>();
        AddClip(afkPlayer, "OpenBonusPFPot", 0.2f);
        AddClip(afkPlayer, "CloseBonusPFPot", 0.2f, "PotOfPFClose2");
        afkPlayer.Bind("PotOfPFClose2", [b = afk] { b->PotOfPFClose2(); });
        afkAmount = &s.Create("OfflineAmount", afkWindow).AddComponent<Label>();
        afkWindow->SetActive(false);

        boostPanel = &s.Create("BoostPanel");
        auto& bonus = boostPanel->AddComponent<FelineGraceBonus>();
        bonus.mainclicker = &core;
        bonus.felineGraceBonusText = &s.Create("BoostTimeLabel", boostPanel);
        bonus.felineGraceBonusText->AddComponent<Label>();
        boostPanel->SetActive(false);

        money = &s.Create("MoneyEffect");
        auto& moneyPlayer = money->AddComponent<AnimationPlayer>();
        AddClip(moneyPlayer, "MoneyPlusAnim2", 0.5f, "Deactivate");
        auto& moneyScript = money->AddComponent<MoneyPlusScript>();
        moneyScript.moneyObj = money;
        moneyPlayer.Bind("Deactivate", [m = &moneyScript] { m->Deactivate(); });
        money->SetActive(false);

        GameObject& interstitialObject = s.Create("ADItestinal");
        interstitial = &interstitialObject.AddComponent<ADItestinal>();

        GameObject& overlay = s.Create("AdOverlay");
        overlay.AddComponent<LocalAdOverlay>().AttachTo(*ads);
        overlay.SetActive(false);

        clicker->donatShopPanel = &shopObject;
        clicker->felineGraceBonusPanel = boostPanel;
        shop->moneyObj = money;
        shop->ADManagerObj = &core;
        shop->mainclicker = &core;
        shop->adIsNotReadyWindw = notReadyWindow;
        shop->bonusGetPotPF = potWindow;
        shop->felineGraceButton = boostButton;
        shop->felineGraceButtonText = boostCaption;
        shop->felineGraceBonusPanel = boostPanel;
        shop->potPFButton = potButton;
        shop->potPFButtonText = potCaption;
        shop->unlockAch = &shares[0]->gameObject();
        shop->unlockCats = &shares[1]->gameObject();
        shop->unlockUpgr = &shares[2]->gameObject();
        shop->bonusPotOfPFWindowDescr = &potAmount->gameObject();
        shop->totalTapText = totalTaps;
        afk->moneyObj = money;
        afk->donatShopObj = &shopObject;
        afk->mainclicker = &core;
        afk->textBonusAfk = &afkAmount->gameObject();
        manager->DonatShopObj = &shopObject;
        manager->bonesAfkObj = afkWindow;

        s.Load();
        s.Frame(kFrame);
    }

    void Run(double seconds, double frame = kFrame) {
        for (double t = 0; t < seconds - 1e-9; t += frame) scene->Frame(frame);
    }
    void WaitUntilReady() { Run(LocalAdService::kLoadSeconds + 0.05); }
    void WatchToTheEnd() { Run(LocalAdService::kVideoSeconds + 0.05); }
    // Opens the offline-bonus window as the loading does.
    void OpenOfflineBonus(double amount) {
        afk->howMuschIsAFKBonus = amount;
        afkWindow->SetActive(true);
        afkWindow->GetComponent<AnimationPlayer>()->Play("OpenBonusPFPot");
        Run(0.25);
    }
    std::string Text(const GameObject* o) const { return o->GetComponent<Label>()->text; }
    bool Interactable(const GameObject* button) const { return button->GetComponent<Button>()->interactable; }

    // The game's English texts, for the tests that read composed labels.
    TranslationTable english{RuntimeLanguages(), std::string(PURRFLUX_SOURCE_CONTENT_DIR) + "/lang", "", "English"};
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

private:
    GameObject& OfferButton(const std::string& name, GameObject*& caption) {
        GameObject& b = scene->Create(name, &shop->gameObject());
        b.AddComponent<Button>();
        caption = &scene->Create(name + "Caption", &b);
        caption->AddComponent<Label>();
        return b;
    }
    // A window closed by its clip, as the pot and ad-not-ready windows are.
    GameObject& Window(const std::string& name) {
        GameObject& w = scene->Create(name);
        auto& player = w.AddComponent<AnimationPlayer>();
        auto& closer = w.AddComponent<BonusPFClose>();
        closer.bonusGetPotPF = &w;
        AddClip(player, "OpenBonusPFPot", 0.2f);
        AddClip(player, "CloseBonusPFPot", 0.2f, "PotOfPFClose2");
        player.Bind("PotOfPFClose2", [c = &closer] { c->PotOfPFClose2(); });
        w.SetActive(false);
        return w;
    }
};
