#include "platform/MusicSynth.h"

#include <cmath>

#include "platform/NoteEnvelope.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBeatsPerMinute = 76.0;
constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;

// Music box: a quick soft strike, a fundamental that fades over a second or two, a second
// partial that fades sooner and a faint fourth for the tine's "tink".
constexpr double kMelodyAttack = 0.006;  // seconds
constexpr double kMelodyRing = 2.2;
constexpr double kMelodyRelease = 0.3;  // the last part of the ring fades to silence
constexpr double kMelodyLevel = 0.15;
// Bass: a rounder, slower tone an octave or two below.
constexpr double kBassAttack = 0.04;
constexpr double kBassRing = 2.6;
constexpr double kBassRelease = 0.5;
constexpr double kBassLevel = 0.11;
// The melody comes back softly from the other side three quarters of a beat later.
constexpr double kEchoBeats = 0.75;
constexpr double kEchoLevel = 0.3;

struct Written {
    int bar;
    double beat;
    int midi;
    double gain;
};

// C major pentatonic (C D E G A) over | C | Am | F | G | C | Am | F G | C |.
constexpr Written kMelody[] = {
    {0, 0.0, 76, 1.0}, {0, 1.0, 79, 0.8}, {0, 2.0, 81, 0.9}, {0, 2.5, 79, 0.7}, {0, 3.0, 76, 0.8}, {1, 0.0, 72, 1.0},
    {1, 1.0, 76, 0.8}, {1, 2.0, 81, 0.9}, {1, 3.5, 79, 0.7}, {2, 0.0, 81, 1.0}, {2, 1.0, 79, 0.8}, {2, 1.5, 81, 0.7},
    {2, 2.0, 84, 0.9}, {2, 3.0, 81, 0.8}, {3, 0.0, 79, 1.0}, {3, 1.5, 76, 0.7}, {3, 2.0, 74, 0.9}, {4, 0.0, 76, 1.0},
    {4, 1.0, 79, 0.8}, {4, 2.0, 84, 0.9}, {4, 3.0, 81, 0.8}, {4, 3.5, 79, 0.7}, {5, 0.0, 81, 1.0}, {5, 1.5, 79, 0.7},
    {5, 2.0, 76, 0.9}, {5, 3.0, 72, 0.8}, {6, 0.0, 69, 1.0}, {6, 1.0, 72, 0.8}, {6, 2.0, 74, 0.9}, {6, 3.5, 76, 0.7},
    {7, 0.0, 72, 1.0}, {7, 2.0, 67, 0.6},
};

// Root on the first beat, fifth on the third.
constexpr Written kBass[] = {
    {0, 0.0, 48, 1.0}, {0, 2.0, 55, 0.7}, {1, 0.0, 45, 1.0}, {1, 2.0, 52, 0.7}, {2, 0.0, 41, 1.0}, {2, 2.0, 48, 0.7},
    {3, 0.0, 43, 1.0}, {3, 2.0, 50, 0.7}, {4, 0.0, 48, 1.0}, {4, 2.0, 55, 0.7}, {5, 0.0, 45, 1.0}, {5, 2.0, 52, 0.7},
    {6, 0.0, 41, 1.0}, {6, 2.0, 43, 0.9}, {7, 0.0, 48, 1.0}, {7, 2.0, 43, 0.6},
};

double MidiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

double MelodyVoice(double t, double hz) {
    const double w = 2.0 * kPi * hz * t;
    const double tone = std::exp(-t / 0.75) * std::sin(w) + 0.22 * std::exp(-t / 0.35) * std::sin(2.0 * w) +
                        0.05 * std::exp(-t / 0.08) * std::sin(4.0 * w);
    return tone * NoteEnvelope(t, kMelodyAttack, kMelodyRing, kMelodyRelease);
}

double BassVoice(double t, double hz) {
    const double w = 2.0 * kPi * hz * t;
    const double tone = std::exp(-t / 1.2) * (std::sin(w) + 0.3 * std::sin(2.0 * w) + 0.08 * std::sin(3.0 * w));
    return tone * NoteEnvelope(t, kBassAttack, kBassRing, kBassRelease);
}
}  // namespace

MusicSynth::MusicSynth(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
    const double framesPerBeat = sampleRate_ * 60.0 / kBeatsPerMinute;
    loopFrames_ = std::llround(kBars * kBeatsPerBar * framesPerBeat);
    melodyRing_ = std::llround(kMelodyRing * sampleRate_);
    bassRing_ = std::llround(kBassRing * sampleRate_);
    echoDelay_ = std::llround(kEchoBeats * framesPerBeat);
    auto onset = [&](const Written& w) { return std::llround((w.bar * kBeatsPerBar + w.beat) * framesPerBeat); };
    for (const Written& w : kMelody) notes_.push_back({onset(w), MidiToHz(w.midi), w.gain * kMelodyLevel, false});
    for (const Written& w : kBass) notes_.push_back({onset(w), MidiToHz(w.midi), w.gain * kBassLevel, true});
}

void MusicSynth::Seek(std::int64_t frame) {
    position_ = frame % loopFrames_;
    if (position_ < 0) position_ += loopFrames_;
}

void MusicSynth::Render(float* out, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        Frame(position_, out[2 * i], out[2 * i + 1]);
        if (++position_ == loopFrames_) position_ = 0;
    }
}

void MusicSynth::Frame(std::int64_t at, float& left, float& right) const {
    const double rate = sampleRate_;
    double l = 0.0;
    double r = 0.0;
    for (const Note& n : notes_) {
        // Time since the note was struck, counted round the loop, so a note struck near the
        // end still rings on at the start of the next pass.
        std::int64_t since = at - n.onset;
        if (since < 0) since += loopFrames_;
        if (n.bass) {
            if (since < bassRing_) {
                const double v = n.gain * BassVoice(since / rate, n.frequency);
                l += v;
                r += v;
            }
            continue;
        }
        if (since < melodyRing_) {
            const double v = n.gain * MelodyVoice(since / rate, n.frequency);
            l += 0.85 * v;
            r += v;
        }
        std::int64_t echo = since - echoDelay_;
        if (echo < 0) echo += loopFrames_;
        if (echo < melodyRing_) {
            const double v = kEchoLevel * n.gain * MelodyVoice(echo / rate, n.frequency);
            l += v;
            r += 0.6 * v;
        }
    }
    left = static_cast<float>(l);
    right = static_cast<float>(r);
}
