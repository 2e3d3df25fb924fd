#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Applies the waiting rows of the unlock table when the events of their triggers are raised.
class GameUnlockablesTracker : public Component {
public:
    /// Listens until it is disabled.
    void Initialize();

private:
    void OnDisable() override { Unsubscribe(); }
    void Subscribe();
    void Unsubscribe() { subscriptions.Clear(); }

    static void OnStartGame();
    static void OnTitleLoadingComplete();
    static void OnTutorialCompleted(const std::string& id);
    static void OnGameResult();
    static void OnPlayerEnterWall(bool isSuccess);
    static void OnBossDefeated(const std::string& castleID);

    Bag subscriptions;
};

}  // namespace Orrikel::Vrom
