#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/SoundEffects.h"

// The sound effects, made by the game itself like its music: a few soft bell-like notes
// each (a tap's single blip, a purchase's two-note chime, a claim's rising arpeggio, a
// reward's sparkle), every note starting and ending at silence. Each effect is worked out
// once, when the synth is made, scaled so that it peaks at its level below kPeak; playing
// adds the effects that sound into a buffer. At most kVoices sound together (one more is
// left out rather than cutting one off with a click), so all of them at once stay below
// kVoices * kPeak: with the music, which peaks below 0.5, the mix never reaches full scale.
// Allocation-free once made, so it can run in an audio callback.
class SoundEffectSynth {
public:
    static constexpr int kVoices = 4;
    static constexpr float kPeak = 0.1f;

    explicit SoundEffectSynth(int sampleRate);

    int sampleRate() const { return sampleRate_; }
    // The effect's frames, mono, as it is played.
    const std::vector<float>& Samples(SoundEffect effect) const { return samples_[static_cast<std::size_t>(effect)]; }

    // Starts `effect` from its beginning; false, with nothing started, while kVoices sound.
    bool Start(SoundEffect effect);
    // Adds `frames` interleaved stereo frames of what sounds now to `out`, and moves on.
    void MixInto(float* out, std::size_t frames);
    // True when no effect is sounding.
    bool silent() const;

private:
    struct Voice {
        const std::vector<float>* samples = nullptr;  // null: free
        std::size_t at = 0;
    };

    int sampleRate_;
    std::array<std::vector<float>, kSoundEffectCount> samples_;
    std::array<Voice, kVoices> voices_{};
};
