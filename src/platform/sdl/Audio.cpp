#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MusicSynth.h"
#include "platform/Scene.h"

namespace {
constexpr double kFadeSeconds = 0.3;  // from silence to full volume and back

// ALSA reports every failed lookup (no sound card, as on a build machine) straight to
// stderr. A missing device only means silence here, so its messages are dropped.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0) return;
    // SDL has loaded the library already; only look it up.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaMessage);
    dlclose(alsa);
}
}  // namespace

MusicPlayer::MusicPlayer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    QuietenAlsa();
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &MusicPlayer::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Any rate the device likes; SDL converts the sample format and channels if it must.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    synth_ = std::make_unique<MusicSynth>(have.freq);
    gainStep_ = static_cast<float>(1.0 / (kFadeSeconds * synth_->sampleRate()));
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
}

MusicPlayer::~MusicPlayer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MusicPlayer::Follow(const Scene& scene) {
    if (device_ == 0) return;
    // Objects and their components live as long as the scene, so the source is kept.
    if (!source_) {
        scene.ForEachObject([this](GameObject& object) {
            if (source_) return;
            const auto* source = object.GetComponent<AudioSource>();
            if (source && !source->clip.empty()) source_ = source;
        });
    }
    float target = 0.0f;
    // A paused game (in the background, or the window minimised) falls quiet too.
    if (!scene.paused() && source_ && source_->playing && !source_->mute && source_->enabled &&
        source_->gameObject().activeInHierarchy() && !source_->gameObject().destroyed()) {
        // The comparisons keep a NaN volume out.
        target = source_->volume > 0.0f ? std::min(source_->volume, 1.0f) : 0.0f;
    }
    target_.store(target, std::memory_order_relaxed);
}

void MusicPlayer::Fill(void* self, std::uint8_t* stream, int bytes) {
    static_cast<MusicPlayer*>(self)->Fill(reinterpret_cast<float*>(stream),
                                          bytes / static_cast<int>(2 * sizeof(float)));
}

void MusicPlayer::Fill(float* out, int frames) {
    const float target = target_.load(std::memory_order_relaxed);
    if (gain_ == 0.0f && target == 0.0f) {
        // Silent: the tune waits where it is and carries on from there when it returns.
        std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(float));
        return;
    }
    synth_->Render(out, static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        if (gain_ < target)
            gain_ = std::min(gain_ + gainStep_, target);
        else if (gain_ > target)
            gain_ = std::max(gain_ - gainStep_, target);
        out[2 * i] *= gain_;
        out[2 * i + 1] *= gain_;
    }
}
