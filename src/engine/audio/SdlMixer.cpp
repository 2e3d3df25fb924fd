// The Mixer on SDL2_mixer. It mixes in floating point, so that a sum too loud for the device reaches the
// limiter intact instead of already clipped.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr int FramesPerSecond = 44100;
constexpr int BufferFrames = 512;
constexpr int Forever = -1;
constexpr int AllChannels = -1;
/// A pause that cut the sound off mid-wave would click, so the whole mix is ramped out before it and in after it.
constexpr float PauseRampSeconds = 0.01f;

/// The sound's file, decoded by `decode`. None when it cannot be opened or decoded, which is logged: the game can do
/// without a sound, also while it starts.
template <class Decoded>
Decoded* Load(const Sound& sound, Decoded* (*decode)(SDL_RWops* file, int isClosedAfter)) {
    const auto name = sound.file.string();
    try {
        auto opened = Assets::Open(sound.file, name);
        SDL_RWops* file = SDL_RWFromFP(opened.get(), SDL_TRUE);
        if (file) opened.release();
        Decoded* decoded = decode(file, 1);
        if (!decoded) Log::Error("Cannot decode {}: {}", name, Mix_GetError());
        return decoded;
    } catch (const ContentError& failure) {
        ReportFailure(failure);
        return nullptr;
    }
}

int ToMixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlMixer : public Mixer {
public:
    explicit SdlMixer(const SoundBank& bank) {
        int channels = 0;
        for (const auto& [id, sound] : bank) {
            if (sound.music) continue;
            Effect& effect = effects[&sound];
            effect.chunk.reset(Load(sound, Mix_LoadWAV_RW));
            effect.firstChannel = channels;
            channels += sound.maxCopies;
        }
        Mix_AllocateChannels(channels);
        Mix_SetPostMix(AfterMix, this);
    }

    ~SdlMixer() override {
        Mix_SetPostMix(nullptr, nullptr);
        StopMusic();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const Sound& sound, float volume) override {
        if (sound.music) {
            PlayMusic(sound, volume);
        } else {
            PlayEffect(sound, volume);
        }
    }

    void SetVolume(const Sound& sound, float volume) override {
        if (&sound == music) Mix_VolumeMusic(ToMixVolume(volume));
        ForEachChannel(sound, [&](int channel) { Mix_Volume(channel, ToMixVolume(volume)); });
    }

    void Stop(const Sound& sound, float fadeSeconds) override {
        const int fadeMs = isPaused ? 0 : static_cast<int>(fadeSeconds * 1000);
        if (&sound == music && (fadeMs <= 0 || Mix_FadeOutMusic(fadeMs) == 0)) StopMusic();
        ForEachChannel(sound, [&](int channel) {
            // A muted channel refuses to fade, and would be heard again if its volume came back.
            if (fadeMs <= 0 || Mix_FadeOutChannel(channel, fadeMs) == 0) Mix_HaltChannel(channel);
        });
    }

    /// The device's thread holds the sound once the ramp has brought it to silence, and lets it go again.
    void SetPaused(bool paused) override {
        isPaused = paused;
        wantsPause = paused;
    }

private:
    /// Each effect has channels of its own and takes them in turn, so a hail of hits cuts off nothing else.
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        int firstChannel = 0;
        int nextCopy = 0;
    };

    static void AfterMix(void* mixer, Uint8* buffer, int bytes) {
        static_cast<SdlMixer*>(mixer)->Finish(
            {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
    }

    /// On the device's thread, which may pause and resume the channels here without waiting for itself.
    void Finish(std::span<float> samples) {
        const bool pausing = wantsPause;
        if (isHeld) {
            // A sound started meanwhile is not heard yet either: the ramp in begins with the next buffer.
            std::ranges::fill(samples, 0.0f);
            if (!pausing) Hold(false);
            return;
        }
        limiter.Process(samples);
        const float target = pausing ? 0.0f : 1.0f;
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            gain = gain < target ? std::min(gain + rampStep, target) : std::max(gain - rampStep, target);
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
        if (pausing && gain == 0) Hold(true);
    }

    void Hold(bool held) {
        isHeld = held;
        if (held) {
            Mix_Pause(AllChannels);
            Mix_PauseMusic();
        } else {
            Mix_Resume(AllChannels);
            Mix_ResumeMusic();
        }
    }

    void PlayEffect(const Sound& sound, float volume) {
        Effect& effect = effects.at(&sound);
        if (!effect.chunk) return;
        const int channel = effect.firstChannel + effect.nextCopy;
        effect.nextCopy = (effect.nextCopy + 1) % sound.maxCopies;
        Mix_HaltChannel(channel);  // First, because ending a fade restores the channel's old volume.
        Mix_Volume(channel, ToMixVolume(volume));
        Mix_PlayChannel(channel, effect.chunk.get(), 0);
        if (isPaused) Mix_Pause(channel);
    }

    void PlayMusic(const Sound& sound, float volume) {
        StopMusic();
        stream.reset(Load(sound, Mix_LoadMUS_RW));
        if (!stream) return;
        music = &sound;
        Mix_VolumeMusic(ToMixVolume(volume));
        Mix_PlayMusic(stream.get(), Forever);
        if (isPaused) Mix_PauseMusic();
    }

    void StopMusic() {
        Mix_HaltMusic();  // Freeing a stream would otherwise wait for its fade.
        stream.reset();
        music = nullptr;
    }

    void ForEachChannel(const Sound& sound, auto action) {
        if (sound.music) return;
        const int first = effects.at(&sound).firstChannel;
        for (int channel = first; channel < first + sound.maxCopies; ++channel) action(channel);
    }

    std::map<const Sound*, Effect> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
    const Sound* music = nullptr;  ///< What `stream` holds.
    bool isPaused = false;
    std::atomic<bool> wantsPause = false;

    // Used only on the device's thread.
    Limiter limiter{FramesPerSecond};
    const float rampStep = 1 / (PauseRampSeconds * FramesPerSecond);
    float gain = 1;  ///< Of the whole mix.
    bool isHeld = false;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::OpenDevice(const SoundBank& bank) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(FramesPerSecond, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) == 0) {
        return std::make_unique<SdlMixer>(bank);
    }
    Log::Info("No sound device, so the game is silent: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace Engine
