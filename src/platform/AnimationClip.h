#pragma once
#include <string>
#include <vector>

// A clip is data: tracks of keyframes on objects below the player, and events that call
// operations bound on the player by name.
struct Keyframe {
    float time;
    float value;
};

enum class TrackProperty {
    Scale,    // uniform layout scale around the pivot
    Alpha,    // group opacity
    OffsetX,  // extra offset in reference pixels
    OffsetY,
    Active,  // > 0.5 shown, otherwise hidden (applied only when the value changes)
};

struct Track {
    std::string target;  // object name below the player's object; empty: the player's own
    TrackProperty property;
    std::vector<Keyframe> keys;  // sorted by time
    float Evaluate(float t) const;
};

struct ClipEvent {
    float time;
    std::string operation;  // bound on the player with AnimationPlayer::Bind
};

struct AnimationClip {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};
