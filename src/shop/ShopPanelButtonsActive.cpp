/*
 * Makes row i + 1 interactable once cat i has a nonzero level; row 0 is not touched.
 */
#include "shop/ShopPanelButtonsActive.h"

#include "core/Cat1.h"
#include "platform/Button.h"

void ShopPanelButtonsActive::OnEnableTwo() {
    // Ends at 14 so that i + 1 stops at 15, the last button.
    for (int i = 0; i <= 14; ++i) {
        controlCat = allCats[i];
        if (controlCat && controlCat->levelCat != 0 && allButtonsShop[i + 1])
            allButtonsShop[i + 1]->interactable = true;
    }
}
