#pragma once

#include <functional>

#include "core/framework/Menu.h"

namespace Orrikel::Vrom {

class GameplayTracker;

/// What a run asks of the user interface; a component of the scene implements it. A screen calls its callback exactly
/// once, when the player leaves it.
class RunScreens {
public:
    using Callback = std::function<void()>;

    /// The scene's; having none is an error.
    static RunScreens& Find() {
        if (auto* screens = World::Find<RunScreens>()) return *screens;
        throw std::logic_error("Missing reference: the scene has no RunScreens");
    }

    virtual ~RunScreens() = default;

    virtual void OpenOpeningSequence() = 0;
    virtual void OpenHUD() = 0;
    /// Whether the menu is the in-run display.
    virtual bool IsHUD(const MenuSystem::MenuBase& menu) const = 0;
    virtual void InitializeLaunchIndicator() = 0;
    virtual void HideLaunchBar() = 0;

    virtual void OpenPause(Callback onClose, Callback onQuit) = 0;
    virtual void OpenThankYou(Callback callback) = 0;
    virtual void InitiateResultSequence(Callback callback) = 0;
    virtual void OpenLootboxOffer(Callback callback) = 0;
    virtual void OpenResult(Callback onQuit, GameplayTracker& tracker) = 0;
    virtual void LoadToMainMenu() = 0;
    virtual void LoadToGameplay() = 0;
};

}  // namespace Orrikel::Vrom
