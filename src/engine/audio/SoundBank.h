// The authored sounds: sounds/sounds.json and the clips beside it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Engine {

struct Sound {
    std::string id;
    std::filesystem::path file;
    std::string category;
    float volume = 1;    ///< 0 to 1.
    int maxCopies = 1;   ///< How many may sound at once; one more replaces the oldest.
    bool music = false;  ///< Streamed, looped, and alone: it replaces the music before it.
    double length = 0;   ///< Seconds.
};

using SoundBank = std::map<std::string, Sound, std::less<>>;

/// An entry that is malformed or has no clip is logged and left out.
SoundBank LoadSoundBank();

}  // namespace Engine
