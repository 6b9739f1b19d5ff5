#pragma once
#include <string>

#include "platform/Component.h"

// A sound source. The desktop build keeps its state; playback is the backend's business.
class AudioSource : public Component {
public:
    std::string clip;
    bool loop = true;
    bool playOnAwake = true;
    bool mute = false;
    float volume = 1.0f;
    bool playing = false;

    void Awake() override { playing = playOnAwake; }
    void Play() { playing = true; }
    void Stop() { playing = false; }
};
