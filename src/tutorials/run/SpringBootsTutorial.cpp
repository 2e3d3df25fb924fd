/*
 * Waits in any run for the hero to come down on spring boots. Hitting such a vehicle sets
 * isRiding, and from then on each physics step of a playing run looks for ground below. When it is
 * near, the second state freezes gameplay, explains the boots, and lets the tap press for the
 * player and complete the tutorial.
 */
#include "tutorials/run/SpringBootsTutorial.h"

#include "core/app/GameEvents.h"
#include "engine/time/Time.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/SpringBootsVehicleControl.h"
#include "gameplay/hero/SpringMovement.h"
#include "gameplay/hero/VehicleController.h"
#include "tutorials/overlays/ExplanationMenus.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(SpringBootsTutorial);

void SpringBootsTutorial::Initialize() {
    ChangeState<SpringBootsTutorialState_Ready>();
}

void SpringBootsTutorialState_Ready::OnGameStart() {
    whileActive += GameEvents::onHitVehicleE.Subscribe([this](VehicleType type) { OnPlayerTriggerVehicle(type); });
    whileActive += EveryPhysicsStep().Subscribe([this] {
        if (isRiding && run->IsPlaying()) TestLanding();
    });
}

void SpringBootsTutorialState_Ready::TestLanding() {
    const auto vehicle = run->player->vehicleController->activeVehicle;
    const auto* boots = dynamic_cast<SpringBootsVehicleControl*>(vehicle->control.Get());
    // The hero may have changed vehicle since the hit; the tests then stop until he hits boots
    // again.
    isRiding = boots != nullptr;
    if (!isRiding) return;

    const auto& springMovement = *boots->springMovement;
    // The ray is longer than the boots' own by the offset: a raycastDistance of 0.5 would make it
    // 1.5.
    if (springMovement.CheckRaycastHit(springMovement.raycastDistance + offset)) {
        run->ChangeState<SpringBootsTutorialState_PromptClick>();
    }
}

void SpringBootsTutorialState_PromptClick::OnEnter() {
    // Not reported in Ready, which is entered in every run, whether boots turn up or not.
    ReportStart();
    const auto bounce = [this] {
        Press();
        fsm->Complete();
    };
    // Closes by fading, so the jump prompt opens while the explanation is still on its way out.
    Explain<UI::TutorialSpringBootsMenu>(1, bounce, UI::TutorialSpringBootsMenu::FadeOut);
}

}  // namespace Orrikel::Vrom
