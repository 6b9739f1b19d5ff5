/*
 * Stores the pressed row's number in ShopPanel::numberCat before activating the cat window, so
 * code run by the activation finds the new choice.
 */
#include "shop/ButtShop2.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/ScreenText.h"
#include "shop/ShopPanel.h"

void ButtShop2::OnClick() {
    if (!shoppanel) return;
    anim = shoppanel->GetComponent<AnimationPlayer>();
    ShopPanel::numberCat = NameNumber(gameObject());
    shoppanel->SetActive(true);
    if (anim) anim->Play("OpenShop");
}
