#pragma once
#include <string>

#include "platform/Math.h"

class AnimationPlayer;
class GameObject;
class Label;
struct ScreenBuild;

// The reward windows (the pot, the ad-not-ready window, the offline bonus): a shade over the
// screen below the balance, a card with a title and a picture, and the clips
// "OpenBonusPFPot" and "CloseBonusPFPot"; the closing clip ends by calling the operation
// "PotOfPFClose2", which the caller binds. The window is authored hidden.
struct RewardWindowLayout {
    std::string name;  // the window; its parts are named after it ("PotCard", ...)
    std::string titleKey;
    std::string picture;
    Vec2 cardSize;
    Vec2 pictureSize;
};

struct RewardWindow {
    GameObject* window = nullptr;
    GameObject* card = nullptr;
    AnimationPlayer* player = nullptr;
    Label* title = nullptr;
    GameObject* picture = nullptr;
};

RewardWindow BuildRewardWindow(ScreenBuild& build, GameObject* layer, const RewardWindowLayout& layout);

// Moves an object to the end of its parent's children, so it is drawn (and pressed) above
// everything its piece's neighbours authored in the same layer.
void BringToFront(GameObject& object);
