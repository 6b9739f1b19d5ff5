#include "platform/SoundEffectSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/NoteEnvelope.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

struct Note {
    double onset;  // seconds into the effect
    int midi;      // pitch
    double ring;   // seconds it sounds, fading to silence at its end
    double gain;   // relative to the effect's other notes
    double decay;  // seconds for the tone to fall to 1/e
};

struct EffectDesign {
    SoundEffect effect;
    double level;  // the effect's peak, as a share of kPeak: taps, the most frequent, are softest
    std::vector<Note> notes;
};

double MidiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A small bell: the fundamental and a softer octave that fades sooner, struck quickly and
// let go over the last third of its ring.
double Bell(double t, const Note& n) {
    const double w = 2.0 * kPi * MidiToHz(n.midi) * t;
    const double tone =
        std::exp(-t / n.decay) * std::sin(w) + 0.25 * std::exp(-t / (0.4 * n.decay)) * std::sin(2.0 * w);
    return n.gain * tone * NoteEnvelope(t, 0.004, n.ring, 0.3 * n.ring);
}

const std::vector<EffectDesign>& Designs() {
    static const std::vector<EffectDesign> designs = {
        // A soft high blip, gone before the next tap of a quick finger.
        {SoundEffect::Tap, 0.55, {{0.0, 88, 0.07, 1.0, 0.03}}},
        // Two quick rising notes, a little chime.
        {SoundEffect::Purchase, 0.85, {{0.0, 91, 0.22, 0.9, 0.09}, {0.07, 96, 0.3, 1.0, 0.11}}},
        // C E G C up the scale, the last one held.
        {SoundEffect::Claim,
         0.9,
         {{0.0, 84, 0.25, 0.8, 0.1},
          {0.08, 88, 0.25, 0.85, 0.1},
          {0.16, 91, 0.25, 0.9, 0.1},
          {0.24, 96, 0.45, 1.0, 0.18}}},
        // A quick sparkle of six notes falling onto a warm one.
        {SoundEffect::Reward,
         0.9,
         {{0.0, 96, 0.18, 0.6, 0.06},
          {0.045, 93, 0.18, 0.6, 0.06},
          {0.09, 91, 0.18, 0.65, 0.06},
          {0.135, 88, 0.2, 0.7, 0.07},
          {0.18, 84, 0.22, 0.75, 0.08},
          {0.24, 79, 0.5, 1.0, 0.2}}},
    };
    return designs;
}
}  // namespace

SoundEffectSynth::SoundEffectSynth(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {
    for (const EffectDesign& design : Designs()) {
        double length = 0.0;
        for (const Note& n : design.notes) length = std::max(length, n.onset + n.ring);
        std::vector<double> wave(static_cast<std::size_t>(std::ceil(length * sampleRate_)) + 1, 0.0);
        for (const Note& n : design.notes) {
            const auto first = static_cast<std::size_t>(std::llround(n.onset * sampleRate_));
            const auto count = static_cast<std::size_t>(std::floor(n.ring * sampleRate_));
            for (std::size_t i = 0; i < count && first + i < wave.size(); ++i)
                wave[first + i] += Bell(static_cast<double>(i) / sampleRate_, n);
        }
        double peak = 0.0;
        for (double v : wave) peak = std::max(peak, std::fabs(v));
        const double scale = peak > 0.0 ? design.level * kPeak / peak : 0.0;
        std::vector<float>& out = samples_[static_cast<std::size_t>(design.effect)];
        out.reserve(wave.size());
        for (double v : wave) out.push_back(static_cast<float>(v * scale));
    }
}

bool SoundEffectSynth::Start(SoundEffect effect) {
    for (Voice& v : voices_) {
        if (v.samples) continue;
        v = {&samples_[static_cast<std::size_t>(effect)], 0};
        return true;
    }
    return false;
}

void SoundEffectSynth::MixInto(float* out, std::size_t frames) {
    for (Voice& v : voices_) {
        if (!v.samples) continue;
        const std::size_t n = std::min(frames, v.samples->size() - v.at);
        for (std::size_t i = 0; i < n; ++i) {
            const float s = (*v.samples)[v.at + i];
            out[2 * i] += s;
            out[2 * i + 1] += s;
        }
        v.at += n;
        if (v.at >= v.samples->size()) v = {};
    }
}

bool SoundEffectSynth::silent() const {
    return std::none_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.samples != nullptr; });
}
