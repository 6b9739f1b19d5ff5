/*
 * Plays the effect's clip on each enable and deactivates moneyObj on request, if they exist.
 */
#include "rewards/MoneyPlusScript.h"

#include "platform/AnimationPlayer.h"
#include "platform/GameObject.h"

void MoneyPlusScript::OnEnable() {
    if (auto* player = gameObject().GetComponent<AnimationPlayer>()) player->Play("MoneyPlusAnim2");
}

void MoneyPlusScript::Deactivate() {
    if (moneyObj) moneyObj->SetActive(false);
}
