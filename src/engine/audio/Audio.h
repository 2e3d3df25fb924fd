// Plays music and sound effects by id, each in a category with its own volume. The game's one is
// Global<Audio>().
//
// What is playing is worked out from the clips' lengths and the time given to Advance, never asked of the
// device, so the game behaves the same with a sound card, without one, and when run faster than real time.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Global.h"

namespace Engine {

class Audio {
public:
    /// Audio is silent until this gives it somewhere to play; the program does so before the first scene.
    void OpenDevice() { Connect(Mixer::OpenDevice(bank)); }
    void Connect(std::unique_ptr<Mixer> output) { mixer = std::move(output); }

    /// Starts an effect once, or loops music in place of the music before it. `volume` (0 to 1) scales the
    /// authored volume. An unknown id is logged as an error.
    void Play(std::string_view id, float volume = 1);

    /// A stopped sound no longer counts as playing, even while it fades.
    void Stop(std::string_view id);
    void StopCategory(std::string_view category, float fadeSeconds = 0);
    bool IsPlaying(std::string_view id) const;

    /// 0 to 1, for the sounds now playing and those to come. Every category starts at 1.
    void SetCategoryVolume(std::string_view category, float volume);
    float CategoryVolume(std::string_view category) const;

    /// Holds everything where it is. A sound started meanwhile waits too.
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }

    /// For the Runtime: once a frame, with real time.
    void Advance(double seconds);

    /// The ids started since the last call, oldest first; at most the latest `PlayedLimit`.
    std::vector<std::string> TakePlayed();
    static constexpr std::size_t PlayedLimit = 256;

    const SoundBank& Bank() const { return bank; }

private:
    /// The latest copy of a sound.
    struct Voice {
        const Sound* sound;
        float volume;
        double secondsLeft;
    };

    float MixVolume(const Voice& voice) const;
    void StopWhere(const std::function<bool(const Sound&)>& matches, float fadeSeconds);

    const SoundBank bank = LoadSoundBank();
    std::unique_ptr<Mixer> mixer;
    std::vector<Voice> voices;
    std::map<std::string, float, std::less<>> categoryVolumes;
    std::vector<std::string> played;
    bool isPaused = false;
};

}  // namespace Engine
