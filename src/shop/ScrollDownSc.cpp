/*
 * Sizes the shop list once for the screen's aspect ratio and scrolls it to the top, then switches
 * the arrow every frame from the scroll position.
 */
#include "shop/ScrollDownSc.h"

#include "platform/GameObject.h"
#include "platform/LayoutRect.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"

void ScrollDownSc::Start() {
    aspectCam = scene().metrics().AspectRatio();
    // The two layouts differ only in height, 785 against 955; a ratio below 0.4 matches neither
    // and keeps the authored layout.
    if (shopPanelRT) {
        // As in NewShopWindow: 0.5 in single precision, 0.4 on the ratio widened to double.
        if (aspectCam >= 0.5f) {
            shopPanelRT->size = {698.0f, 785.0f};
            shopPanelRT->localPosition = {0.0f, 107.0f};
            shopPanelRT->localZ = 0.0f;
        } else if (static_cast<double>(aspectCam) >= 0.4 && aspectCam < 0.5f) {
            shopPanelRT->size = {698.0f, 955.0f};
            shopPanelRT->localPosition = {0.0f, 107.0f};
            shopPanelRT->localZ = 0.0f;
        }
    }
    if (scroll) {
        scroll->verticalPosition = 1.0f;
        scroll->LateApply();
    }
}

void ScrollDownSc::Update() {
    if (!scroll) return;
    POSITION = scroll->verticalPosition;
    if (!arrow) return;
    // At exactly kBottom both tests pass and the second one wins, so the arrow ends up hidden.
    if (POSITION >= kBottom) arrow->SetActive(true);
    if (POSITION <= kBottom) arrow->SetActive(false);
}
