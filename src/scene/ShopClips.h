#pragma once
#include <memory>

#include "platform/AnimationClip.h"

class AnimationPlayer;

// The clips of the menu panels and the shop windows. Operations their events call:
//   panel "Close"                          SetActiveMenuFalse
//   cat window "OpenShop"                  GetCatsValue
//   cat window "CloseShop"                 OnClickUpdate, SetActiveMenuFalse
//   cat window / bonus window "CloseBonusShop"  HideBonusWindow
//   bonus window "OpenBonusPan"            GetBonusValueFromCats
//   picture window "BonusPicFlashParent"   PictureChange
//   picture window "BonusPicCLoseParent", picture "BonusPicChildClose"  WindowClose
namespace shopclips {

// Names of objects the clips animate.
inline constexpr const char* kBonusWindow = "BonusWindow";

inline constexpr float kPanelSeconds = 0.2f;
inline constexpr float kCatWindowCloseSeconds = 0.25f;
// Shorter than the cat window's close, so a bonus window closed together with the cat
// window is hidden before the cat window goes.
inline constexpr float kBonusWindowCloseSeconds = 0.2f;

void AddPanelClips(AnimationPlayer& panel);          // "Open", "Close"
void AddCatWindowClips(AnimationPlayer& catWindow);  // "OpenShop", "CloseShop", "CloseBonusShop"
void AddBonusWindowClips(AnimationPlayer& bonusWindow);  // "OpenBonusPan", "CloseBonusShop"
void AddFlashClip(AnimationPlayer& flash);           // "ShopFlashAnim"
void AddPictureWindowClips(AnimationPlayer& window, AnimationPlayer& picture);

}  // namespace shopclips
