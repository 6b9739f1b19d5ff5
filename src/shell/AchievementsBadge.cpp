/*
 * Recounts claimable achievements each frame but touches the badge only when the number changes;
 * shown_ starts at -1, so a first count of 0 still hides it.
 */
#include "shell/AchievementsBadge.h"

#include <string>

#include "achievements/RealAhievBtuuons.h"
#include "platform/GameObject.h"
#include "platform/Label.h"

void AchievementsBadge::Update() {
    if (!holder || !clicker || !badge) return;
    const int claimable = RealAhievBtuuons::ClaimableCount(*holder, *clicker, cats);
    if (claimable == shown_) return;
    shown_ = claimable;
    badge->SetActive(claimable > 0);
    if (count) count->text = std::to_string(claimable);
}
