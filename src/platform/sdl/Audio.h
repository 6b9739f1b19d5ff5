#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

class AudioSource;
class MusicSynth;
class Scene;

// The background music on the sound card. Opening is best effort: without an audio
// subsystem or device the game simply stays silent. The audio thread only reads atomics
// and the synth it owns, so it never holds up the frame loop.
class MusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    bool open() const { return device_ != 0; }
    // Once a frame: the music sounds while the scene's music source plays, unmuted, on an
    // active object, at its volume. Changes fade in and out rather than cut.
    void Follow(const Scene& scene);

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    void Fill(float* out, int frames);

    std::uint32_t device_ = 0;
    std::unique_ptr<MusicSynth> synth_;
    const AudioSource* source_ = nullptr;
    std::atomic<float> target_{0.0f};  // the gain to move towards
    float gain_ = 0.0f;                // audio thread only
    float gainStep_ = 0.0f;            // per frame, fixed once the device is open
};
