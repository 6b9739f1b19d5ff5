/*
 * Records the pressed button's number in ShopPanel::numberBonus, then, for any bonus but the
 * fourth, shows the bonus window and plays its opening clip.
 */
#include "shop/BonusShopOpen.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/ScreenText.h"
#include "shop/ShopPanel.h"

void BonusShopOpen::Start() {
    if (newPanel) anim = newPanel->GetComponent<AnimationPlayer>();
}

void BonusShopOpen::OnClick() {
    ShopPanel::numberBonus = NameNumber(gameObject());
    // The fourth bonus continues in ShopPanel::ClickFourBonusButton.
    if (ShopPanel::numberBonus == 4 || !newPanel) return;
    newPanel->SetActive(true);
    if (!anim) anim = newPanel->GetComponent<AnimationPlayer>();
    if (anim) anim->Play("OpenBonusPan");
}
