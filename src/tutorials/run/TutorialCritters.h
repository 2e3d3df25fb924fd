// The enemies that are placed by hand in the tutorial scenes, and how one of them sets a tutorial off.
#pragma once

#include "core/framework/ComponentSingleton.h"
#include "core/framework/EventOf.h"
#include "tutorials/framework/GameplayTutorialType.h"

namespace Orrikel::Vrom {

class Player;
class Spawner;

/// Something in a scene that can trigger a tutorial.
class BaseGameplayTutorial : public Component {
public:
    void Describe(Fields& fields) override;

    void TriggerTutorial() { onPlayerTriggerTutorial.Emit(tutorialType); }
    Observable<GameplayTutorialType>& OnPlayerTriggerTutorial() { return onPlayerTriggerTutorial; }

private:
    GameplayTutorialType tutorialType = GameplayTutorialType::None;
    Subject<GameplayTutorialType> onPlayerTriggerTutorial;
};

/// Wakes the enemy on its object when the hero comes near, and may trigger, once, when he comes nearer still.
class SpecialCritterTutorial : public BaseGameplayTutorial {
public:
    void Describe(Fields& fields) override;

    /// Whether it is at most that far ahead of the hero, or behind him.
    bool PlayerCloseTo(float triggerDistance) const;
    void Run();

private:
    void OnFrame() override;

    float distanceToRun = 0;
    bool haveTutorial = false;
    float distanceToTriggerTutorial = 5;
    Ref<Player> player;
    Ref<Spawner> spawner;

    bool running = false;
    bool tutorialTriggered = false;
};

/// Passes the triggers of its scene on as one event.
class GameplayTutorialManager : public ComponentSingleton<GameplayTutorialManager> {
public:
    using PlayerTriggerTutorialHandler = void(GameplayTutorialManager& manager);

    static inline EventOf<PlayerTriggerTutorialHandler> onPlayerTriggerTutorialE;
    static void OnPlayerTriggerTutorial(GameplayTutorialManager& manager) { onPlayerTriggerTutorialE.Raise(manager); }

    void Describe(Fields& fields) override;

    GameplayTutorialType currentTutorial = GameplayTutorialType::None;  ///< Of the last trigger.

private:
    void OnStart() override { Initialize(); }
    void Initialize();

    std::vector<Ref<BaseGameplayTutorial>> crittersTutorial;
};

}  // namespace Orrikel::Vrom
