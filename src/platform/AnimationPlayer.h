#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Component.h"

class GameObject;

// Plays named clips on its object. Playing a clip restarts it from the beginning; a clip
// runs while the object is active, and its events call the operations bound by name.
class AnimationPlayer : public Component {
public:
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void Bind(const std::string& operation, std::function<void()> call);
    bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
    // Every event of every clip names a bound operation; throws std::logic_error naming the
    // player, clip and operation otherwise. Called when the screen is built.
    void Validate() const;

    // Starts `name` from its first frame; throws std::logic_error if it is not defined.
    void Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    const std::string& currentClip() const;
    // Name of the clip most recently started, even after it ended (for tests and tools).
    const std::string& lastPlayed() const { return lastPlayed_; }
    int playCount(const std::string& name) const;

    // Advances the running clip; called by the scene after routines, once a frame.
    void Advance(double dt);

private:
    void Apply(float t);
    void FireEvents(float from, float to, bool includeFrom);
    GameObject* TargetOf(const Track& track);

    std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
    std::map<std::string, std::function<void()>> operations_;
    std::map<std::string, int> playCounts_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0.0f;
    bool freshStart_ = false;
    std::string lastPlayed_;
};
