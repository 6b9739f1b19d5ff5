#pragma once
#include <string>

#include "core/Cat1.h"
#include "core/Clicker.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/NumberFormat.h"
#include "shop/ShopPanel.h"

// The second lines of the cat window's x10 and Max buttons: what the next ten levels of the
// chosen cat cost, and how many levels Max would buy now. Written again only when the cat,
// its price or the balance has changed.
class BulkBuyCaptions : public Component {
public:
    ShopPanel* shop = nullptr;
    Label* tenCost = nullptr;   // "1,234"
    Label* maxCount = nullptr;  // "+7"

    void Awake() override {
        nfi_.groupSeparator = ",";
        nfi_.decimalDigits = 0;
    }
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh() {
        const Cat1* cat = shop ? shop->controlCat : nullptr;
        if (!cat) return;
        const bool catChanged = cat != cat_ || cat->costCat != cost_ || cat->levelCat != level_;
        if (catChanged && tenCost) tenCost->text = nfi_.Format(shop->CostOfLevels(10));
        if ((catChanged || Clicker::glbScore != balance_) && maxCount) {
            maxCount->text = "+";
            maxCount->text += std::to_string(shop->AffordableLevels(ShopPanel::kMostLevelsAtOnce));
        }
        cat_ = cat;
        cost_ = cat->costCat;
        level_ = cat->levelCat;
        balance_ = Clicker::glbScore;
    }

    NumberFormat nfi_;
    const Cat1* cat_ = nullptr;
    double cost_ = -1.0;
    int level_ = -1;
    double balance_ = -1.0;
};
