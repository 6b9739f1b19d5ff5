#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MusicSynth.h"
#include "platform/Scene.h"
#include "platform/SoundEffectSynth.h"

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
    effects_ = std::make_unique<SoundEffectSynth>(have.freq);
    gainStep_ = static_cast<float>(1.0 / (kFadeSeconds * synth_->sampleRate()));
    device_ = device;
    SDL_PauseAudioDevice(device_, 0);
}

MusicPlayer::~MusicPlayer() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MusicPlayer::ForgetScene() {
    source_ = nullptr;
    effectSource_ = nullptr;
}

void MusicPlayer::Follow(const Scene& scene) {
    if (device_ == 0) return;
    // Objects and their components live as long as the scene, so the sources are kept.
    if (!source_) {
        scene.ForEachObject([this](GameObject& object) {
            if (source_) return;
            const auto* source = object.GetComponent<AudioSource>();
            if (source && !source->clip.empty()) source_ = source;
        });
    }
    if (!effectSource_) {
        scene.ForEachObject([this](GameObject& object) {
            if (!effectSource_) effectSource_ = object.GetComponent<SoundEffects>();
        });
        // What was asked before this first look (while the screen was made) stays unheard.
        if (effectSource_)
            for (std::size_t k = 0; k < kSoundEffectCount; ++k)
                effectsSeen_[k] = effectSource_->played(static_cast<SoundEffect>(k));
    }
    if (effectSource_ && !scene.paused()) {
        for (std::size_t k = 0; k < kSoundEffectCount; ++k) {
            const std::uint32_t now = effectSource_->played(static_cast<SoundEffect>(k));
            // A burst within one frame is heard once: the same sound at the same moment
            // would only be louder.
            if (now != effectsSeen_[k]) effectsAsked_[k].fetch_add(1, std::memory_order_relaxed);
            effectsSeen_[k] = now;
        }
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
        // No music: the tune waits where it is and carries on from there when it returns.
        std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof(float));
    } else {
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
    for (std::size_t k = 0; k < kSoundEffectCount; ++k) {
        const std::uint32_t asked = effectsAsked_[k].load(std::memory_order_relaxed);
        if (asked == effectsStarted_[k]) continue;
        effectsStarted_[k] = asked;
        effects_->Start(static_cast<SoundEffect>(k));
    }
    effects_->MixInto(out, static_cast<std::size_t>(frames));
}
