/*
 * Walks the rows in array order and skips slots left null.
 */
#include "shop/ShopPanelButUpdate.h"

#include "shop/ShopButtons.h"

void ShopPanelButUpdate::OnClickUpdate() {
    for (ShopButtons* row : Button)
        if (row) row->ButtonUpdate();
}
