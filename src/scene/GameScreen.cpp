#include "scene/GameScreen.h"

#include "achievements/BonusPicSpriteChanger.h"
#include "core/Clicker.h"
#include "platform/AnimationPlayer.h"
#include "shop/ShopPanel.h"

namespace {
// Class-wide fields belong to one screen; a new screen starts them afresh.
void ResetClassWideState() {
    Clicker::glbScore = 0.0;
    ShopPanel::numberCat = 0;
    ShopPanel::numberBonus = 0;
    BonusPicSpriteChanger::changeSprite = 0;
}

void ValidateClips(Scene& scene) {
    scene.ForEachObject([](GameObject& o) {
        for (auto& c : o.components())
            if (auto* player = dynamic_cast<AnimationPlayer*>(c.get())) player->Validate();
    });
}
}  // namespace

std::unique_ptr<Scene> BuildGameScreen(const Services& services, const ScreenMetrics& metrics,
                                       const CatCatalog& cats, const GameScreenOptions& options) {
    ResetClassWideState();
    auto scene = std::make_unique<Scene>(services, metrics);
    ScreenBuild build{*scene, cats};
    build.store = options.store;
    BuildMainScreen(build);
    BuildShopScreens(build);
    BuildPersistence(build);
    ValidateClips(*scene);
    return scene;
}
