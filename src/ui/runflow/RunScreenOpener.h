// Gives a run its screens. Every gameplay scene has one.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"
#include "gameplay/run/RunScreens.h"

namespace Orrikel::Vrom::UI {

// Being a component lets it sit in a scene, and being a RunScreens lets a run call it without
// knowing the menus. It keeps no state of its own, as each method just forwards.
class RunScreenOpener : public Component, public RunScreens {
public:
    void OpenOpeningSequence() override;
    void OpenHUD() override;
    bool IsHUD(const MenuSystem::MenuBase& menu) const override;
    void InitializeLaunchIndicator() override;
    void HideLaunchBar() override;
    // `onClose` serves both the resume button and the back key, `onQuit` the home button.
    void OpenPause(Callback onClose, Callback onQuit) override;
    void OpenThankYou(Callback callback) override;
    void InitiateResultSequence(Callback callback) override;
    void OpenLootboxOffer(Callback callback) override;
    void OpenResult(Callback onQuit, GameplayTracker& tracker) override;
    void LoadToMainMenu() override;
    void LoadToGameplay() override;
};

}  // namespace Orrikel::Vrom::UI
