#include "shell/BackgroundHelper.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"

void BackgroundHelper::Start() { image = gameObject().GetComponent<Image>(); }

void BackgroundHelper::Update() {
    pos += speed * static_cast<float>(scene().deltaTime());
    // Only past a whole width, and once a frame: a long frame catches up over the next ones.
    if (pos > 1.0f) pos -= 1.0f;
    if (image) image->uvRect = {pos, 0.0f, 1.0f, 1.0f};
}
