#include "scene/SoundScreen.h"

#include "achievements/RealAhievBtuuons.h"
#include "catnip/AhievButtons.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SoundEffects.h"
#include "scene/PlaySoundOnShow.h"
#include "scene/ScreenBuild.h"
#include "shop/ShopPanel.h"

void SoundScreen::Author(ScreenBuild& build) {
    const LayoutRect none = LayoutRect::At({0, 0}, {0, 0}, {0, 0});
    build.sound.effects = &build.scene.Create("SoundEffects", build.layers.logic, none).AddComponent<SoundEffects>();
}

void SoundScreen::Wire(ScreenBuild& build) {
    SoundEffects* effects = build.sound.effects;
    const auto onShow = [effects](GameObject* object, SoundEffect effect) {
        if (!object) return;
        auto& sound = object->AddComponent<PlaySoundOnShow>();
        sound.effects = effects;
        sound.effect = effect;
        sound.upBefore = object->activeSelf();
    };
    if (GameObject* big = build.economy.bigButton)
        big->GetComponent<Button>()->onClick.push_back([effects] { effects->Play(SoundEffect::Tap); });
    // A purchase is answered by a "Purchased!" popup, shown only when the price was paid.
    for (GameObject* popup : build.catShop.shopPanel->boughtPref) onShow(popup, SoundEffect::Purchase);
    for (GameObject* popup : build.catnip.ladder->notBoughtPre) onShow(popup, SoundEffect::Purchase);
    // A row's button can be pressed only while it can be claimed, and a press claims it.
    for (RealAhievBtuuons* row : build.achievements.rows)
        if (Button* button = row->gameObject().GetComponent<Button>())
            button->onClick.push_back([effects] { effects->Play(SoundEffect::Claim); });
    onShow(build.bonusShop.moneyEffect, SoundEffect::Reward);
}
