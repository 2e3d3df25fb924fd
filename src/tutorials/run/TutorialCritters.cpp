/*
 * Starts critters as the player comes near and announces when one of them should be explained. A
 * critter runs from distanceToRun on and, if it has a tutorial, triggers it once at
 * distanceToTriggerTutorial. The manager listens to the critters in its list and passes the news
 * on together with itself.
 */
#include "tutorials/run/TutorialCritters.h"

#include "gameplay/hero/Player.h"
#include "gameplay/world/Enemy.h"
#include "gameplay/world/Spawner.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpecialCritterTutorial);
REGISTER_COMPONENT(GameplayTutorialManager);

void BaseGameplayTutorial::Describe(Fields& fields) {
    fields.Add(NAMED(tutorialType));
}

void SpecialCritterTutorial::Describe(Fields& fields) {
    BaseGameplayTutorial::Describe(fields);
    fields.Add(NAMED(distanceToRun, haveTutorial, distanceToTriggerTutorial, player, spawner));
}

bool SpecialCritterTutorial::PlayerCloseTo(float triggerDistance) const {
    // Measured along x with its sign: a critter at 50 and a player at 30 give 20. Once the player
    // is past it the value is negative, which still counts as close.
    return object->WorldPosition().x - player->object->WorldPosition().x <= triggerDistance;
}

void SpecialCritterTutorial::Run() {
    running = true;
    auto& enemy = object->Require<Enemy>();
    enemy.Construct(*player);
    enemy.Initialize(spawner->milestone());
}

void SpecialCritterTutorial::OnFrame() {
    if (!running) {
        // The trigger is tested in a later frame at the earliest, so the enemy is set up before
        // its tutorial starts, even if both distances are reached at once.
        if (PlayerCloseTo(distanceToRun)) Run();
    } else if (haveTutorial && !tutorialTriggered && PlayerCloseTo(distanceToTriggerTutorial)) {
        tutorialTriggered = true;
        TriggerTutorial();
    }
}

void GameplayTutorialManager::Describe(Fields& fields) {
    fields.Add(NAMED(crittersTutorial));
}

void GameplayTutorialManager::Initialize() {
    for (const auto& critter : crittersTutorial) {
        whileEnabled += critter->OnPlayerTriggerTutorial().Subscribe([this](GameplayTutorialType type) {
            // Set before the announcement, so a listener that gets the manager can read the type
            // from it.
            currentTutorial = type;
            OnPlayerTriggerTutorial(*this);
        });
    }
}

}  // namespace Orrikel::Vrom
