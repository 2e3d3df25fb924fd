// Sound behind an interface, for code that wants to swap it. The game uses AudioPlayer.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/audio/Audio.h"

namespace Orrikel::Vrom {

// Sounds are named by string. OnStopBGM and OnStopCurrentSFX take no name, so an implementation
// has to remember what it last played.
class IAudio {
public:
    virtual ~IAudio() = default;

    virtual void OnPlaySFX(const std::string& name) = 0;
    virtual void OnPlayBGM(const std::string& name) = 0;
    virtual void OnStopBGM() = 0;
    virtual void OnStopSFX(const std::string& name) = 0;
    virtual void OnStopCurrentSFX() = 0;
};

class RealAudioPlayer : public IAudio {
public:
    void OnPlaySFX(const std::string& name) override {
        // Stores the name while passing it on, so only the latest effect is remembered: after "a"
        // and then "b", OnStopCurrentSFX stops "b" and leaves "a" alone.
        if (!name.empty()) Global<Audio>().Play(sfx = name);
    }
    void OnPlayBGM(const std::string& name) override {
        // Must come before bgm is overwritten, since the old name is what the stop goes by.
        OnStopBGM();
        Global<Audio>().Play(bgm = name);
    }
    void OnStopBGM() override { StopIfPlaying(bgm); }
    void OnStopSFX(const std::string& name) override { StopIfPlaying(name); }
    void OnStopCurrentSFX() override { StopIfPlaying(sfx); }

private:
    static void StopIfPlaying(const std::string& name) {
        if (Global<Audio>().IsPlaying(name)) Global<Audio>().Stop(name);
    }

    std::string bgm;
    std::string sfx;
};

}  // namespace Orrikel::Vrom
