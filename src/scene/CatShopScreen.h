#pragma once

struct ScreenBuild;

// The cat shop: the sixteen rows of the shop list (in the cats panel), the cat window with
// its four bonus buttons, the bonus window and the two rings of purchase popups. Publishes
// CatShopRefs.
struct CatShopScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
