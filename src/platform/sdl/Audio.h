#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/SoundEffects.h"

class AudioSource;
class MusicSynth;
class Scene;
class SoundEffectSynth;

// The background music and the sound effects on the sound card. Opening is best effort:
// without an audio subsystem or device the game simply stays silent. The audio thread only
// reads atomics and the synths it owns, so it never holds up the frame loop.
class MusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool open() const { return device_ != 0; }
    // Once a frame: the music sounds while the scene's music source plays, unmuted, on an
    // active object, at its volume. Changes fade in and out rather than cut. The effects
    // the scene's SoundEffects asked for since the last frame start playing.
    void Follow(const Scene& scene);
    // The scene followed until now is gone (the game was started again): the next Follow
    // looks for the sources of the new one.
    void ForgetScene();

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    void Fill(float* out, int frames);

    std::uint32_t device_ = 0;
    std::unique_ptr<MusicSynth> synth_;
    std::unique_ptr<SoundEffectSynth> effects_;
    const AudioSource* source_ = nullptr;
    const SoundEffects* effectSource_ = nullptr;
    std::array<std::uint32_t, kSoundEffectCount> effectsSeen_{};                // main thread: counts passed on
    std::array<std::atomic<std::uint32_t>, kSoundEffectCount> effectsAsked_{};  // to start
    std::array<std::uint32_t, kSoundEffectCount> effectsStarted_{};             // audio thread only
    std::atomic<float> target_{0.0f};                                           // the gain to move towards
    float gain_ = 0.0f;                                                         // audio thread only
    float gainStep_ = 0.0f;  // per frame, fixed once the device is open
};
