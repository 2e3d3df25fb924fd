/*
 * Drops the sign in with its light on, both at first and after each move, by way of SetBoard. The
 * tracker's beatBestDistance puts the light out.
 */
#include "gameplay/run/BestDistanceBoard.h"

#include "core/framework/SkeletonAnimationUtility.h"
#include "gameplay/run/GameplayTracker.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(BestDistanceBoard);

void BestDistanceBoard::Describe(Fields& fields) {
    fields.Add(NAMED(skeleton, spotLight));
}

void BestDistanceBoard::Initialize(GameplayTracker& tracker) {
    whileEnabled += tracker.beatBestDistance.When(true, [this] {
        spotLight->SetActive(false);
        Log::Info("Spotlight off");
    });
    SetBoard();
}

void BestDistanceBoard::SetBoard() {
    SkeletonAnimationUtility::SetAnimation(*skeleton, "drop", false);
    SkeletonAnimationUtility::AddAnimation(*skeleton, "idle", true, 0);
    spotLight->SetActive(true);
    Log::Info("Spotlight on");
}

// Waits for the fly-off to end before moving the object, so the sign does not jump in
// mid-animation; y is fixed at -0.27.
Routine BestDistanceBoard::Relocate(float toPosX) {
    co_await Wait(SkeletonAnimationUtility::SetAnimation(*skeleton, "fly", false)->AnimationEnd());
    object->SetWorldPosition({toPosX, -0.27f});
    SetBoard();
}

}  // namespace Orrikel::Vrom
