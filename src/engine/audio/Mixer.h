// The sound device, as Audio drives it. Every Sound passed in belongs to the bank it was opened with.
#pragma once

#include <memory>

#include "engine/audio/SoundBank.h"

namespace Engine {

class Mixer {
public:
    /// Null when there is no device to play on. Only one may be open, and `bank` must outlive it.
    static std::unique_ptr<Mixer> OpenDevice(const SoundBank& bank);

    virtual ~Mixer() = default;

    virtual void Play(const Sound& sound, float volume) = 0;

    /// These two act on every copy that is sounding.
    virtual void SetVolume(const Sound& sound, float volume) = 0;
    virtual void Stop(const Sound& sound, float fadeSeconds) = 0;

    virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace Engine
