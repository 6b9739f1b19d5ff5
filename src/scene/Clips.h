#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"

// Building blocks for the clips the pieces author: a clip is data (tracks of keyframes and
// events that call a bound operation), so each piece defines its own clips from these.
namespace clips {

Track Keys(std::string target, TrackProperty property, std::vector<Keyframe> keys);

std::shared_ptr<const AnimationClip> Clip(std::string name, float duration, std::vector<Track> tracks,
                                          std::vector<ClipEvent> events = {});

// A window popping in: fades up while it grows from `from` past full size and settles.
std::vector<Track> PopIn(const std::string& target, float from, float seconds);
// A window leaving: fades out while it shrinks (or grows) to `to`.
std::vector<Track> FadeOut(const std::string& target, float to, float seconds);

// "ShopFlashAnim": the light flash over a picture when something is bought.
std::shared_ptr<const AnimationClip> FlashClip();

}  // namespace clips
