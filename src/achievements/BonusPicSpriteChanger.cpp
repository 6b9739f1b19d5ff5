/*
 * Fills, shows and closes the picture window. Whoever opens it leaves an index in the static
 * changeSprite, shared by all instances, and PictureChange turns that index into a picture on
 * panelPic. Closing takes two steps: OnClick only starts the closing clips, and WindowClose does
 * the actual hiding.
 */
#include "achievements/BonusPicSpriteChanger.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"

int BonusPicSpriteChanger::changeSprite = 0;

void BonusPicSpriteChanger::PictureChange() {
    if (!panelPic) return;
    if (auto* image = panelPic->GetComponent<Image>()) {
        // An index outside the seventeen pictures shows none rather than reading past them.
        const bool known = changeSprite >= 0 && changeSprite < static_cast<int>(allBonusPics.size());
        image->picture = known ? allBonusPics[changeSprite] : std::string{};
    }
    panelPic->SetActive(true);
    if (auto* player = panelPic->GetComponent<AnimationPlayer>()) player->Play("BonusPicChild");
}

void BonusPicSpriteChanger::Update() {
    if (!scene().input().BackKeyDown()) return;
    auto* own = gameObject().GetComponent<AnimationPlayer>();
    if (own && own->isPlaying() && own->currentClip() == "BonusPicCLoseParent") return;  // closing already
    OnClick();
}

void BonusPicSpriteChanger::OnClick() {
    if (auto* own = gameObject().GetComponent<AnimationPlayer>()) own->Play("BonusPicCLoseParent");
    if (panelPic)
        if (auto* player = panelPic->GetComponent<AnimationPlayer>()) player->Play("BonusPicChildClose");
}

// Clearing the picture first means the next opening cannot show the previous one before
// PictureChange has run. The window's own object goes inactive last, after its panel.
void BonusPicSpriteChanger::WindowClose() {
    if (panelPic) {
        if (auto* image = panelPic->GetComponent<Image>()) image->picture.clear();
        panelPic->SetActive(false);
    }
    gameObject().SetActive(false);
}
