// Has the player buy his first two upgrades.
#pragma once

#include "tutorials/menu/MenuTutorialStates.h"

namespace Orrikel::Vrom {

class WardrobeTutorial : public TutorialFSM {
public:
    void Initialize() override;
};

/// Takes back the first pair's upgrades and hands out the coins for them, so that it can start over at any point.
class WardrobeTutorialState_Ready : public MainMenuReadyState {
public:
    using MainMenuReadyState::MainMenuReadyState;
    void OnEnter() override;

private:
    void OnMainMenu() override;
};

class WardrobeTutorialState_PromptUpgradeLaunchingPower : public AwaitClickState {
public:
    using AwaitClickState::AwaitClickState;
    void OnEnter() override;

private:
    void OnClicked() override;
};

class WardrobeTutorialState_PromptUpgradeSlowRes : public AwaitClickState {
public:
    using AwaitClickState::AwaitClickState;
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace Orrikel::Vrom
