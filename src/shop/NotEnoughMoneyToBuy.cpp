/*
 * Resets the popup's place, colour and fade on each showing, then moves and fades it until a frame
 * counter hides it.
 */
#include "shop/NotEnoughMoneyToBuy.h"

#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/Scene.h"

// Popups are authored shown, so this first start hides them before the player sees them.
void NotEnoughMoneyToBuy::Start() { gameObject().SetActive(false); }

void NotEnoughMoneyToBuy::OnEnable() {
    obj = &gameObject();
    parentObj = obj->parent();
    if (parentObj) obj->SetWorldPosition(parentObj->WorldPosition());
    vector = {0.0f, 1.0f};
    text = obj->GetComponent<Label>();
    firstColor = {0.1320755f, 0.113884f, 0.113884f, 0.99f};
    secondColor = {firstColor.r, firstColor.g, firstColor.b, 0.0f};
    if (text) text->color = firstColor;
    t = 0.0f;
}

void NotEnoughMoneyToBuy::Update() {
    const float dt = static_cast<float>(scene().deltaTime());
    gameObject().Translate(vector * (kRiseSpeed * dt));
    if (text) text->color = Color::Lerp(firstColor, secondColor, t);
    // The fade runs on time, about 0.3 s, while the popup's life is counted in frames.
    if (t < 1.0f) t += dt / duration;
    timeLeft -= 0.5f;
    // After 120 frames timeLeft is exactly 0, which does not pass yet; the next frame hides the
    // popup.
    if (timeLeft < 0.0f) {
        gameObject().SetActive(false);
        // Refilled for the next showing, as OnEnable leaves it alone.
        timeLeft = 60.0f;
    }
}
