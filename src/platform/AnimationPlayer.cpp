/*
 * Runs one clip at a time over the objects below the player. Play selects the clip and poses its
 * first frame; after that each Advance moves `time_`, has Apply write the track values to their
 * targets, and then has FireEvents call the operations that fell due. `current_` borrows a clip
 * owned by `clips_`, and null means that nothing runs. An operation may itself call Play or Stop,
 * so `current_` is compared again after events have fired.
 */
#include "platform/AnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

float Track::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Finds the first key at or after t and blends from the one before: keys (0, 1) and (2, 3)
        // at t = 0.5 give 1 + 2 * 0.25 = 1.5. Two keys at one time make a jump, with the earlier
        // of them holding at that exact time.
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            if (span <= 0.0f) return b.value;
            return a.value + (b.value - a.value) * ((t - a.time) / span);
        }
    }
    return keys.back().value;
}

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) { clips_[clip->name] = std::move(clip); }

void AnimationPlayer::Bind(const std::string& operation, std::function<void()> call) {
    operations_[operation] = std::move(call);
}

// Meant to run after the AddClip and Bind calls. FireEvents passes over an unbound operation
// silently, so this is where a misspelt name shows up.
void AnimationPlayer::Validate() const {
    for (const auto& [name, clip] : clips_)
        for (const auto& e : clip->events)
            if (!operations_.count(e.operation))
                throw std::logic_error("clip \"" + name + "\" on \"" + gameObject().name() + "\" calls \"" +
                                       e.operation + "\", which is not bound");
}

void AnimationPlayer::Play(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) throw std::logic_error("no clip \"" + name + "\" on \"" + gameObject().name() + "\"");
    current_ = it->second.get();
    time_ = 0.0f;
    // Events at time 0 do not fire here. The flag makes the first Advance include its starting
    // point, so they fire then, once.
    freshStart_ = true;
    lastPlayed_ = name;
    ++playCounts_[name];
    Apply(0.0f);
}

// The targets keep the values last applied; nothing is put back to its state before the clip.
void AnimationPlayer::Stop() { current_ = nullptr; }

const std::string& AnimationPlayer::currentClip() const {
    static const std::string none;
    return current_ ? current_->name : none;
}

int AnimationPlayer::playCount(const std::string& name) const {
    auto it = playCounts_.find(name);
    return it == playCounts_.end() ? 0 : it->second;
}

GameObject* AnimationPlayer::TargetOf(const Track& track) {
    if (track.target.empty()) return &gameObject();
    return gameObject().FindDescendant(track.target);
}

void AnimationPlayer::Apply(float t) {
    if (!current_) return;
    for (const auto& track : current_->tracks) {
        GameObject* target = TargetOf(track);
        if (!target) continue;
        const float v = track.Evaluate(t);
        switch (track.property) {
            case TrackProperty::Scale: target->rect.scale = {v, v}; break;
            case TrackProperty::Alpha: target->alpha = v; break;
            case TrackProperty::OffsetX: target->rect.animOffset.x = v; break;
            case TrackProperty::OffsetY: target->rect.animOffset.y = v; break;
            case TrackProperty::Active:
                if ((v > 0.5f) != target->activeSelf()) target->SetActive(v > 0.5f);
                break;
        }
    }
}

void AnimationPlayer::FireEvents(float from, float to, bool includeFrom) {
    // Copy what we need: an event may play another clip on this player.
    const AnimationClip* clip = current_;
    std::vector<std::string> due;
    // The start is normally left out and the end included, so frames 0.4 to 0.5 and 0.5 to 0.6
    // fire an event at 0.5 once, in the first.
    for (const auto& e : clip->events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) due.push_back(e.operation);
    for (const auto& op : due) {
        auto it = operations_.find(op);
        if (it != operations_.end()) it->second();
        if (current_ != clip) return;  // the event started something else
    }
}

void AnimationPlayer::Advance(double dt) {
    if (!current_) return;
    const AnimationClip* clip = current_;
    const float from = time_;
    float to = time_ + static_cast<float>(dt);
    const bool first = freshStart_;
    freshStart_ = false;
    // Plays the end of the loop, then the new start. With duration 1, from 0.75 by 0.5, `to` is
    // 1.25: events in (0.75, 1] fire, then time wraps to 0.25 and events in [0, 0.25] fire. A
    // frame longer than several rounds still fires one end and one start.
    if (clip->loop && clip->duration > 0.0f && to > clip->duration) {
        Apply(clip->duration);
        FireEvents(from, clip->duration, first);
        if (current_ != clip) return;
        to = std::fmod(to, clip->duration);
        time_ = to;
        Apply(to);
        FireEvents(0.0f, to, true);
        return;
    }
    // `time_` is stored before the events fire, so an operation that calls Play has its restart at
    // 0 left standing.
    time_ = std::min(to, clip->duration);
    Apply(time_);
    FireEvents(from, time_, first);
    if (current_ == clip && !clip->loop && time_ >= clip->duration) current_ = nullptr;
}
