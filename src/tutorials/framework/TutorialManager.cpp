/*
 * Creates the machines of the tutorials that are ready at the start, adds one for each later
 * unlock, and drops each when it completes.
 */
#include "tutorials/framework/TutorialManager.h"

#include "core/app/Blackboard.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "tutorials/framework/TutorialFSM.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::OnCreated() {
    ComponentSingleton::OnCreated();
    // The base may have destroyed this object as a duplicate, and then it must not be kept.
    if (!IsDestroyed()) object->KeepAcrossScenes();
}

void TutorialManager::Initialize() {
    for (const auto& id : Blackboard::Tutorial().ReadyTutorials()) InitializeReadyTutorial(id);
    whileEnabled += Blackboard::Unlockables().OnTutorialUnlocked().Subscribe([this](const std::string& id) {
        // One that is completed is unlocked again when the record of the unlocks has been damaged.
        if (Blackboard::Tutorial().Status(id) != TutorialStatus::Completed) InitializeReadyTutorial(id);
    });
}

void TutorialManager::InitializeReadyTutorial(const std::string& id) {
    const Template source("Tutorial/" + id);
    if (!source.Exists()) return Log::Error("The tutorial {} has no template", id);

    // Made as a child of this object, which is how it comes along across scenes.
    auto& tutorial = source.Instantiate(object).Require<TutorialFSM>();
    // Completion is subscribed to only below, so Initialize must not complete the tutorial: its
    // machine would stay in the list.
    tutorial.Initialize();
    readyTutorials.push_back(&tutorial);
    whileEnabled += tutorial.OnCompleted().Subscribe([this](TutorialFSM& item) { RemoveTutorial(item); });
}

void TutorialManager::RemoveTutorial(TutorialFSM& item) {
    std::erase(readyTutorials, Ref<TutorialFSM>(&item));
    item.object->Destroy();
}

}  // namespace Orrikel::Vrom
