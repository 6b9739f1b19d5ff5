// The sound effects as the sound card would get them: audible but under the music, no clicks,
// and never reaching full scale, however many sound at once and with the music playing.
#include "platform/SoundEffectSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/MusicSynth.h"

namespace {
constexpr int kRate = 48000;
constexpr SoundEffect kAll[] = {SoundEffect::Tap, SoundEffect::Purchase, SoundEffect::Claim, SoundEffect::Reward};

double Peak(const std::vector<float>& samples) {
    double peak = 0.0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// The music's loudest sample over a whole pass of the tune, worked out once.
double MusicPeak() {
    static const double peak = [] {
        MusicSynth music(kRate);
        std::vector<float> out(static_cast<std::size_t>(music.loopFrames()) * 2);
        music.Render(out.data(), static_cast<std::size_t>(music.loopFrames()));
        return Peak(out);
    }();
    return peak;
}
}  // namespace

TEST(SoundEffectSynthTest, EachEffectIsShortAudibleQuieterThanTheMusicAndClickFree) {
    const SoundEffectSynth synth(kRate);
    const double musicPeak = MusicPeak();
    for (SoundEffect effect : kAll) {
        const std::vector<float>& s = synth.Samples(effect);
        SCOPED_TRACE(static_cast<int>(effect));
        ASSERT_GT(s.size(), static_cast<std::size_t>(kRate / 50));  // at least 20 ms
        EXPECT_LT(s.size(), static_cast<std::size_t>(kRate));       // and under a second
        const double peak = Peak(s);
        EXPECT_LE(peak, SoundEffectSynth::kPeak + 1e-6);
        EXPECT_GT(peak, 0.4 * SoundEffectSynth::kPeak);
        EXPECT_LT(peak, 0.5 * musicPeak);
        // From silence to silence, with no corner in the wave between.
        EXPECT_LT(std::fabs(s.front()), 1e-4);
        EXPECT_LT(std::fabs(s.back()), 1e-4);
        double sharpest = 0.0;
        for (std::size_t i = 1; i + 1 < s.size(); ++i)
            sharpest = std::max(sharpest, static_cast<double>(std::fabs(s[i + 1] - 2.0f * s[i] + s[i - 1])));
        EXPECT_LT(sharpest, 0.01);
    }
}

TEST(SoundEffectSynthTest, AllVoicesAtOnceOverTheLoudestMusicStayBelowFullScale) {
    SoundEffectSynth synth(kRate);
    // The loudest effect in every voice, struck together; a fifth waits for a free voice.
    for (int v = 0; v < SoundEffectSynth::kVoices; ++v) EXPECT_TRUE(synth.Start(SoundEffect::Claim));
    EXPECT_FALSE(synth.Start(SoundEffect::Tap));
    std::vector<float> out(static_cast<std::size_t>(kRate) * 2, 0.0f);
    synth.MixInto(out.data(), static_cast<std::size_t>(kRate));
    EXPECT_TRUE(synth.silent());
    EXPECT_LT(Peak(out) + MusicPeak(), 0.95);
}

TEST(SoundEffectSynthTest, MixingInPiecesMatchesOneGoAndAddsToWhatIsThere) {
    SoundEffectSynth whole(kRate), pieces(kRate);
    const std::size_t frames = 20000;
    std::vector<float> a(frames * 2, 0.25f), b(frames * 2, 0.25f);
    whole.Start(SoundEffect::Reward);
    whole.MixInto(a.data(), frames);
    pieces.Start(SoundEffect::Reward);
    for (std::size_t done = 0; done < frames; done += 512)
        pieces.MixInto(b.data() + 2 * done, std::min<std::size_t>(512, frames - done));
    EXPECT_EQ(a, b);
    const std::vector<float>& reward = whole.Samples(SoundEffect::Reward);
    EXPECT_FLOAT_EQ(a[2 * 1000], 0.25f + reward[1000]);
    EXPECT_FLOAT_EQ(a[2 * 1000 + 1], 0.25f + reward[1000]);
}
