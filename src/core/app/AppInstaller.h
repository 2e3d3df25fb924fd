#pragma once

#include "core/framework/ComponentSingleton.h"

namespace Orrikel::Vrom {

class AppState;
class AppStateSaver;
class AppTracker;
class AudioPlayer;
class Blackboard;
class Configurations;
class GameUnlockablesTracker;
class HardwareConfiguration;

/// The application object. It outlives every scene, with whatever is below it; it starts the core, then the
/// supporting services, and then hands over to the scene's IStartupScreens, if there is one.
class AppInstaller : public ComponentSingleton<AppInstaller> {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStart() override;

    void InitializeSupport();

    Ref<HardwareConfiguration> hwConfiguration;
    Ref<Configurations> configurations;
    Ref<AppState> appState;
    Ref<Blackboard> blackboard;
    Ref<AppStateSaver> appStateSaver;
    Ref<AudioPlayer> audioPlayer;
    Ref<GameUnlockablesTracker> unlockablesTracker;
    Ref<AppTracker> appTracker;
};

}  // namespace Orrikel::Vrom
