/*
 * Builds animation clips as plain data: Keys makes one track, PopIn and FadeOut pair an alpha
 * track with a scale track, and Clip wraps tracks and events into a shared read-only clip.
 * Keyframe times are not checked against the clip's duration, so callers keep the two in step.
 */
#include "scene/Clips.h"

#include <utility>

namespace clips {

Track Keys(std::string target, TrackProperty property, std::vector<Keyframe> keys) {
    return Track{std::move(target), property, std::move(keys)};
}

std::shared_ptr<const AnimationClip> Clip(std::string name, float duration, std::vector<Track> tracks,
                                          std::vector<ClipEvent> events) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->duration = duration;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

std::vector<Track> PopIn(const std::string& target, float from, float seconds) {
    // With seconds = 0.5, alpha reaches 1 at 0.3, scale peaks at 1.03 at 0.35 and settles at 1 at
    // 0.5.
    return {Keys(target, TrackProperty::Alpha, {{0.0f, 0.0f}, {seconds * 0.6f, 1.0f}}),
            Keys(target, TrackProperty::Scale, {{0.0f, from}, {seconds * 0.7f, 1.03f}, {seconds, 1.0f}})};
}

std::vector<Track> FadeOut(const std::string& target, float to, float seconds) {
    return {Keys(target, TrackProperty::Alpha, {{0.0f, 1.0f}, {seconds, 0.0f}}),
            Keys(target, TrackProperty::Scale, {{0.0f, 1.0f}, {seconds, to}})};
}

std::shared_ptr<const AnimationClip> FlashClip() {
    // Built on the first call; later calls return the same clip.
    static const auto clip = Clip("ShopFlashAnim", 0.6f,
                                  {Keys("", TrackProperty::Alpha, {{0.0f, 0.0f}, {0.08f, 0.9f}, {0.6f, 0.0f}}),
                                   Keys("", TrackProperty::Scale, {{0.0f, 0.9f}, {0.6f, 1.08f}})});
    return clip;
}

}  // namespace clips
