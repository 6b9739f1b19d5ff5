#pragma once

struct ScreenBuild;

// The bonus shop: the panel's offers and statistics, the pot and ad-not-ready windows, the
// boost panel and the currency-gain effect. Publishes BonusShopRefs.
struct BonusShopScreen {
    static void Author(ScreenBuild& build);
    static void Wire(ScreenBuild& build);
};
