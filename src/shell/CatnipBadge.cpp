/*
 * Checks the catnip rows each frame until one is buyable, and toggles the badge only on change.
 */
#include "shell/CatnipBadge.h"

#include "catnip/AhievButtons.h"
#include "platform/GameObject.h"

void CatnipBadge::Update() {
    if (!ladder || !badge) return;
    bool buyable = false;
    for (int i = 0; i < AhievButtons::kRows && !buyable; ++i) buyable = ladder->CanBuyRowNow(i);
    if (badge->activeSelf() != buyable) badge->SetActive(buyable);
}
