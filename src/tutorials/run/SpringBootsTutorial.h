// Explains the spring boots just before the hero first lands on them, in whichever run that is.
#pragma once

#include "core/app/VehicleType.h"
#include "tutorials/run/RunTutorial.h"

namespace Orrikel::Vrom {

class SpringBootsTutorial : public RunTutorial {
public:
    void Initialize() override;
};

class SpringBootsTutorialState_Ready : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnGameStart() override;

private:
    /// How far above the height at which the boots bounce by themselves the run freezes; world units.
    static constexpr float offset = 1;

    void OnPlayerTriggerVehicle(VehicleType type) { isRiding |= type == VehicleType::SpringBoots; }
    void TestLanding();

    bool isRiding = false;
};

class SpringBootsTutorialState_PromptClick : public RunTutorialState {
public:
    using RunTutorialState::RunTutorialState;
    void OnEnter() override;
};

}  // namespace Orrikel::Vrom
