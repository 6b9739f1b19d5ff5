#include "platform/MusicSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {
constexpr int kRate = 48000;

// One pass of the tune and a little of the next, interleaved stereo.
std::vector<float> RenderPastTheLoop(MusicSynth& synth, std::size_t extraFrames) {
    const std::size_t frames = static_cast<std::size_t>(synth.loopFrames()) + extraFrames;
    std::vector<float> out(frames * 2);
    synth.Render(out.data(), frames);
    return out;
}
}  // namespace

TEST(MusicSynthTest, PlaysAudiblyButSoftlyAndNeverClips) {
    MusicSynth synth(kRate);
    const std::vector<float> out = RenderPastTheLoop(synth, 0);
    double peak = 0.0;
    double sumSquares = 0.0;
    for (float s : out) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sumSquares += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(sumSquares / static_cast<double>(out.size()));
    EXPECT_GT(rms, 0.02);  // clearly there ...
    EXPECT_LT(peak, 0.5);  // ... but background music, with room for the volume to rise
}

TEST(MusicSynthTest, TuneLastsSeveralBarsAndRepeatsExactly) {
    MusicSynth synth(kRate);
    EXPECT_GT(synth.loopFrames(), 10 * kRate);
    const std::size_t extra = 4 * kRate;
    const std::vector<float> out = RenderPastTheLoop(synth, extra);
    const std::size_t loopSamples = static_cast<std::size_t>(synth.loopFrames()) * 2;
    for (std::size_t i = 0; i < extra * 2; ++i) ASSERT_EQ(out[loopSamples + i], out[i]) << i;
    EXPECT_EQ(synth.position(), static_cast<std::int64_t>(extra));
}

// A click is a corner in the wave: a note cut off or struck at full strength, or the loop
// restarting while notes still ring, bends the wave far more sharply between neighbouring
// samples than any of the tune's tones do.
TEST(MusicSynthTest, NoClicksAtNotesOrAtTheLoopPoint) {
    MusicSynth synth(kRate);
    const std::vector<float> out = RenderPastTheLoop(synth, kRate);
    const std::size_t frames = out.size() / 2;
    const std::size_t seam = static_cast<std::size_t>(synth.loopFrames());
    double sharpest = 0.0;
    double sharpestAtSeam = 0.0;
    for (std::size_t i = 1; i + 1 < frames; ++i) {
        for (std::size_t c = 0; c < 2; ++c) {
            const double bend = std::fabs(out[2 * (i + 1) + c] - 2.0 * out[2 * i + c] + out[2 * (i - 1) + c]);
            sharpest = std::max(sharpest, bend);
            if (i + 2 >= seam && i <= seam + 1) sharpestAtSeam = std::max(sharpestAtSeam, bend);
        }
    }
    EXPECT_LT(sharpest, 0.01);
    EXPECT_LT(sharpestAtSeam, 0.005);
    // The tune does not simply fall silent before the seam: something rings across it.
    EXPECT_GT(std::fabs(out[2 * seam]), 0.005);
}

TEST(MusicSynthTest, RenderingInPiecesMatchesOneGo) {
    MusicSynth whole(kRate);
    MusicSynth pieces(kRate);
    const std::size_t frames = 3000;
    std::vector<float> a(frames * 2);
    std::vector<float> b(frames * 2);
    whole.Seek(whole.loopFrames() - 1000);
    whole.Render(a.data(), frames);
    pieces.Seek(pieces.loopFrames() - 1000);
    for (std::size_t done = 0; done < frames; done += 512) {
        const std::size_t n = std::min<std::size_t>(512, frames - done);
        pieces.Render(b.data() + 2 * done, n);
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(whole.position(), 2000);
}
