/*
 * Plays the cannon's animation and, at its launch event, gives the hero his speed and ends the
 * ride. The state machine starts the animation and waits for the event, the control handles speed
 * and completion, and the view handles pose, shake and sound.
 */
#include "gameplay/hero/ReviveVehicle.h"

#include "core/app/AudioPlayer.h"
#include "core/framework/SkeletonAnimationUtility.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerAnimation.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/run/CameraController.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(ReviveVehicleControl);
REGISTER_COMPONENT(ReviveVehicleView);
REGISTER_COMPONENT(ReviveVehicleCollision);
REGISTER_COMPONENT(ReviveVehicleFSM);

void ReviveVehicleControl::Initialize() {
    player->jump->SetJumpRegen(false);
}

void ReviveVehicleControl::Revive() {
    // Must come before Complete(), which builds the default vehicle before it returns. The
    // movement is shared, so the speed is already in place when that vehicle starts.
    SetVelocity(config.velocity);
    Complete();
}

void ReviveVehicleView::Describe(Fields& fields) {
    VehicleView::Describe(fields);
    // Without the base call, vehicleAnim and playerAnchor would be left out of the fields.
    fields.Add(NAMED(launchShake));
}

void ReviveVehicleView::PlayDefault() {
    reviveClip = SkeletonAnimationUtility::SetAnimation(*vehicleAnim, "default", false);
}

void ReviveVehicleView::PlayFlying() {
    playerAnim->Set(PlayerAnimationName::flying, true, true);
    playerAnim->SetSmoke(true);
    CameraController::Instance().Shake(launchShake);
    AudioPlayer::Instance().PlaySFX(SfxGame::bomb);
}

void ReviveVehicleFSM::Initialize(VehicleType /*previousVehicle*/) {
    ChangeState<ReviveVehicleControlState_None>();
}

void ReviveVehicleControlState_Launching::OnEnter() {
    // Has to run first, because it sets the reviveClip that the next line subscribes to.
    view->PlayDefault();
    whileActive += view->reviveClip->OnEvent().Subscribe([this](const std::string& event) {
        if (event != "launch") return;
        control->Revive();
        view->PlayFlying();
    });
}

}  // namespace Orrikel::Vrom
