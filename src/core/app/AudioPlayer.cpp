/*
 * Plays music and effects by the names of their enum members and mutes each of the two kinds
 * through the volume of its category. Initialize ties those volumes to the settings. The id of the
 * last effect is remembered so that it can be stopped alone.
 */
#include "core/app/AudioPlayer.h"

#include "core/progression/Settings.h"
#include "engine/audio/Audio.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AudioPlayer);

constexpr char MusicCategory[] = "bgm";
constexpr char EffectsCategory[] = "sfx_game";
constexpr float MutedVolume = 0.0001f;
constexpr float FadeOutSeconds = 0.25f;

void AudioPlayer::Describe(Fields& fields) {
    fields.Add(NAMED(enableLog));
}

void AudioPlayer::Initialize(Settings& settings) {
    // The handler captures this, so the subscription must not outlast the component; whileAlive
    // holds it.
    whileAlive += settings.bgm.Subscribe([this](bool isOn) { SetActiveBGM(isOn); });
    whileAlive += settings.sfx.Subscribe([this](bool isOn) { SetActiveSFX(isOn); });
}

void AudioPlayer::SetActiveBGM(bool isActive) {
    Global<Audio>().SetCategoryVolume(MusicCategory, isActive ? 1 : MutedVolume);
}

void AudioPlayer::SetActiveSFX(bool isActive) {
    Global<Audio>().SetCategoryVolume(EffectsCategory, isActive ? 1 : MutedVolume);
}

void AudioPlayer::PlayBGM(Bgm bgm) {
    if (enableLog) Log::Info("<color=lime>PLAY BGM {}</color>", NameOf(bgm));
    Global<Audio>().Play(NameOf(bgm));
}

void AudioPlayer::PlaySFX(SfxGame effect) {
    PlaySFX(NameOf(effect));
}

void AudioPlayer::PlaySFX(const std::string& id) {
    if (enableLog) Log::Info("<color=lime>PLAY SFX {}</color>", id);
    // Returns before sfx changes, so StopCurrentSFX still refers to the effect played before.
    if (id.empty()) return;
    Global<Audio>().Play(id);
    sfx = id;
}

void AudioPlayer::StopCurrentSFX() {
    if (enableLog) Log::Info("<color=lime>STOP Current SFX : {}</color>", sfx);
    // The id stays in sfx after its sound has ended, hence the check before stopping.
    if (Global<Audio>().IsPlaying(sfx)) Global<Audio>().Stop(sfx);
}

void AudioPlayer::StopAllSFX() {
    if (enableLog) Log::Info("Stop all SFX");
    Global<Audio>().StopCategory(EffectsCategory, FadeOutSeconds);
}

}  // namespace Orrikel::Vrom
