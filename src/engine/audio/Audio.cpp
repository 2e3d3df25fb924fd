/*
 * Keeps a list of voices that says what is playing, and passes each change on to the mixer if one
 * is connected. Play adds a voice, Advance counts effects down and drops those that have run out,
 * and the stopping methods remove voices at once. Without a mixer the list changes in just the
 * same way.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {

namespace {
/// Too short to hear as a fade, long enough that a stopped sound does not click.
constexpr float CutSeconds = 0.04f;
}  // namespace

void Audio::Play(std::string_view id, float volume) {
    const auto found = bank.find(id);
    if (found == bank.end()) {
        Log::Error("There is no sound \"{}\"", id);
        return;
    }
    const Sound& sound = found->second;
    // Noted before the check below, so a start that is merged into another is still reported.
    if (played.size() == PlayedLimit) played.erase(played.begin());
    played.push_back(sound.id);

    // Copies begun in one frame would be heard as a single sound, only much louder.
    const bool justStarted = std::ranges::any_of(voices, [&](const Voice& voice) {
        // A countdown equal to the full length has not been advanced yet. Music is left out
        // because its countdown never moves, so it would always look new. Effects repeated during
        // a pause merge as well.
        return voice.sound == &sound && !sound.music && voice.secondsLeft == sound.length;
    });
    if (justStarted) return;

    // Starting a sound again replaces its voice, so each sound has at most one here, and all music
    // together has one.
    std::erase_if(voices,
                  [&](const Voice& voice) { return voice.sound == &sound || (sound.music && voice.sound->music); });
    voices.push_back({&sound, std::clamp(volume, 0.0f, 1.0f), sound.length});
    if (mixer) mixer->Play(sound, MixVolume(voices.back()));
}

void Audio::Stop(std::string_view id) {
    StopWhere([&](const Sound& sound) { return sound.id == id; }, CutSeconds);
}

void Audio::StopCategory(std::string_view category, float fadeSeconds) {
    StopWhere([&](const Sound& sound) { return sound.category == category; }, std::max(fadeSeconds, CutSeconds));
}

bool Audio::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.sound->id == id; });
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    categoryVolumes[std::string(category)] = std::clamp(volume, 0.0f, 1.0f);
    if (!mixer) return;
    for (const Voice& voice : voices) {
        if (voice.sound->category == category) mixer->SetVolume(*voice.sound, MixVolume(voice));
    }
}

float Audio::CategoryVolume(std::string_view category) const {
    const auto found = categoryVolumes.find(category);
    return found == categoryVolumes.end() ? 1.0f : found->second;
}

void Audio::SetPaused(bool paused) {
    isPaused = paused;
    if (mixer) mixer->SetPaused(paused);
}

void Audio::Advance(double seconds) {
    if (isPaused) return;
    for (Voice& voice : voices) {
        // Music loops, so it lasts until it is stopped or replaced.
        if (!voice.sound->music) voice.secondsLeft -= seconds;
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

std::vector<std::string> Audio::TakePlayed() {
    return std::exchange(played, {});
}

float Audio::MixVolume(const Voice& voice) const {
    // For example, 0.5 asked for, 0.8 authored and a category at 0.5 give 0.2.
    return voice.volume * voice.sound->volume * CategoryVolume(voice.sound->category);
}

void Audio::StopWhere(const std::function<bool(const Sound&)>& matches, float fadeSeconds) {
    for (const Voice& voice : voices) {
        // The mixer is told first, while the voices still show which sounds to stop.
        if (mixer && matches(*voice.sound)) mixer->Stop(*voice.sound, fadeSeconds);
    }
    std::erase_if(voices, [&](const Voice& voice) { return matches(*voice.sound); });
}

}  // namespace Engine
