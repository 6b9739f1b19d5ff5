#include "shop/NewShopWindow.h"

#include "platform/LayoutRect.h"
#include "platform/Scene.h"

void NewShopWindow::Start() {
    aspectCam = scene().metrics().AspectRatio();
    if (!thisPanelRT) return;
    // 0.5 is compared in single precision, 0.4 on the ratio widened to double: a ratio that
    // is 0.4 as a float is a little above 0.4.
    if (aspectCam > 0.5f) {
        thisPanelRT->size = {698.0f, 950.0f};
        thisPanelRT->localPosition = {0.0f, 35.0f};
        thisPanelRT->localZ = 0.0f;
    } else if (aspectCam == 0.5f) {
        thisPanelRT->size = {698.0f, 955.0f};
        thisPanelRT->localPosition = {0.0f, 70.0f};
        thisPanelRT->localZ = 0.0f;
    } else if (static_cast<double>(aspectCam) > 0.4 && aspectCam < 0.5f) {
        thisPanelRT->size = {698.0f, 955.0f};
        thisPanelRT->localPosition = {0.0f, 107.0f};
        thisPanelRT->localZ = 0.0f;
    }
}
