/*
 * Brings the core up in two phases. On creation the object hands the same appState to the
 * blackboard and the saver; on start it initializes the services in an order that follows their
 * dependencies.
 */
#include "core/app/AppInstaller.h"

#include "core/app/AppTracker.h"
#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"
#include "core/app/Gates.h"
#include "core/app/HardwareConfiguration.h"
#include "core/config/Configurations.h"
#include "core/persistence/AppStateSaver.h"
#include "core/progression/GameUnlockablesTracker.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(AppInstaller);

void AppInstaller::Describe(Fields& fields) {
    fields.Add(NAMED(hwConfiguration, configurations, appState, blackboard, appStateSaver));
    fields.Add(NAMED(audioPlayer, unlockablesTracker, appTracker));
}

void AppInstaller::OnCreated() {
    ComponentSingleton::OnCreated();
    // The base's OnCreated can leave this object destroyed, and then it must neither be kept nor
    // wired.
    if (IsDestroyed()) return;
    object->KeepAcrossScenes();
    blackboard->Construct(appState);
    appStateSaver->Construct(appState);
}

void AppInstaller::OnStart() {
    hwConfiguration->Initialize();
    // Tables and records come before the blackboard, whose models read both while being built.
    configurations->Initialize();
    appState->Initialize();
    blackboard->Initialize();
    appStateSaver->Initialize();
    InitializeSupport();
}

void AppInstaller::InitializeSupport() {
    // Needs the blackboard's models: settings() throws before they exist.
    audioPlayer->Initialize(Blackboard::settings());
    unlockablesTracker->Initialize();
    appTracker->Initialize();
    if (auto* splash = World::Find<IStartupScreens>()) splash->Initialize();
}

}  // namespace Orrikel::Vrom
