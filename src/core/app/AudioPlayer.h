// The game's one entry to sound. A member's name below is its id in assets/sounds/sounds.json.
#pragma once

#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

NAMED_ENUM(Bgm, bgm_game, bgm_menu)

NAMED_ENUM(SfxGame, swoosh, ready_00, ready_01, launch_00, launch_powerLaunch, hit, rockRolling, slam_normal,
           slam_meteor, meteorFall, dirtSkidding, jump, mcOuch, mcHeah, enemyHit, woodBreaking, metalHit,
           coin_scattered, bomb, squeal, springBoots, eagleFlap, rocket, alchemistHit, gulp, ready_02, ready_03,
           ready_perfectLaunch, launch_01, launch_02, launch_03, extraJump, buttonTap, buttonTap_negative,
           buttonTap_positive, gem_single, cashRegister, coin_single, openLootbox, springBoots_hit)

class Settings;

class AudioPlayer : public ComponentSingleton<AudioPlayer> {
public:
    void Describe(Fields& fields) override;

    /// From here on the volumes follow the player's two switches.
    void Initialize(Settings& settings);
    void SetActiveBGM(bool isActive);
    void SetActiveSFX(bool isActive);

    void PlayBGM(Bgm bgm);
    void PlaySFX(SfxGame effect);
    /// An empty id plays nothing.
    void PlaySFX(const std::string& id);
    /// Stops the effect that was played last.
    void StopCurrentSFX();
    /// Fades the effects out and leaves the music.
    void StopAllSFX();

private:
    bool enableLog = true;
    std::string sfx;  ///< The effect played last.
};

}  // namespace Orrikel::Vrom
