#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Component.h"

// The game's short sounds; the music is an AudioSource of its own.
enum class SoundEffect { Tap, Purchase, Claim, Reward };
inline constexpr std::size_t kSoundEffectCount = 4;

// What the game asks to hear, kept as a count per effect that the backend reads once a frame,
// so the game never calls the backend. While muted nothing is asked: switching the sounds
// on again does not bring back the ones missed.
class SoundEffects : public Component {
public:
    bool mute = false;

    void Play(SoundEffect effect) {
        if (!mute) ++played_[static_cast<std::size_t>(effect)];
    }
    // How many times `effect` was asked for on this screen.
    std::uint32_t played(SoundEffect effect) const { return played_[static_cast<std::size_t>(effect)]; }

private:
    std::array<std::uint32_t, kSoundEffectCount> played_{};
};
