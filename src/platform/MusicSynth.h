#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The cosy theme, made on the fly: a music-box melody on the major pentatonic over a soft
// bass, eight bars at 76 beats a minute, looping without a seam. Every note starts and
// ends at silence, and a note still ringing at the end of the loop carries on into its
// start, so the output is a smooth function of the position within the loop.
// Deterministic and allocation-free once made, so it can run in an audio callback.
class MusicSynth {
public:
    explicit MusicSynth(int sampleRate);

    int sampleRate() const { return sampleRate_; }
    // Length of one pass of the tune, in frames.
    std::int64_t loopFrames() const { return loopFrames_; }
    std::int64_t position() const { return position_; }
    void Seek(std::int64_t frame);

    // Writes `frames` interleaved stereo frames (left, right) from the current position
    // and moves on, wrapping at the end of the loop. Samples stay well inside [-1, 1].
    void Render(float* out, std::size_t frames);

private:
    struct Note {
        std::int64_t onset;  // frame within the loop
        double frequency;    // Hz
        double gain;
        bool bass;
    };
    void Frame(std::int64_t at, float& left, float& right) const;

    int sampleRate_;
    std::int64_t loopFrames_;
    std::int64_t position_ = 0;
    std::int64_t melodyRing_;  // frames a melody note sounds for
    std::int64_t bassRing_;
    std::int64_t echoDelay_;
    std::vector<Note> notes_;
};
