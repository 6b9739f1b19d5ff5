/*
 * Keeps a shop row's price label and coin in step with the row's button, the cat's cost and the
 * balance by comparing them on every update.
 */
#include "shop/ShopRowPrice.h"

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "shop/ShopButtons.h"

void ShopRowPrice::Awake() {
    nfi_.groupSeparator = ",";
    nfi_.decimalDigits = 0;
}

void ShopRowPrice::Update() {
    const Cat1* cat = row ? row->controlCat : nullptr;
    if (!cat || !price) return;
    const bool pressable = rowButton && rowButton->interactable;
    if (price->gameObject().activeSelf() != pressable) price->gameObject().SetActive(pressable);
    if (coin && coin->activeSelf() != pressable) coin->SetActive(pressable);
    if (!pressable) return;
    // Formats the text only when the cost has changed; shownCost_ starts at -1, so a cost of zero
    // or more is written on the first pass.
    if (cat->costCat != shownCost_) {
        price->text = nfi_.Format(cat->costCat);
        shownCost_ = cat->costCat;
    }
    // Rounds as ShopPanel::PurchaseLevel does, so colour and purchase agree: a balance of 12 pays
    // a cost of 12.5.
    const bool affordable = NumberFormat::RoundHalfEven(cat->costCat) <= Clicker::glbScore;
    price->color = affordable ? affordableColor : shortColor;
    if (Image* icon = coin ? coin->GetComponent<Image>() : nullptr)
        icon->color = affordable ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.5f};
}
