/*
 * Deactivates the assigned window object, or does nothing without one.
 */
#include "rewards/BonusPFClose.h"

#include "platform/GameObject.h"

void BonusPFClose::PotOfPFClose2() {
    if (bonusGetPotPF) bonusGetPotPF->SetActive(false);
}
