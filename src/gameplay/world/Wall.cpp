/*
 * Shows the outcome of a strike that was decided elsewhere. Initialize clears the marks of the
 * previous use, OnEnterWall stores the outcome and opens the first hole or adds a crack, and
 * OnExitWall reads that stored outcome to open the second. Construct must come first, because
 * every mark takes its height from the hero.
 */
#include "gameplay/world/Wall.h"

#include "core/app/AudioPlayer.h"
#include "core/app/GameEvents.h"
#include "core/config/CastleConfig.h"
#include "engine/scene/Pool.h"
#include "gameplay/hero/Player.h"
#include "gameplay/world/CastleLook.h"
#include "gameplay/world/VFXManager.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Wall);

void Wall::Describe(Fields& fields) {
    fields.Add(NAMED(minWallStrength, look, holeIn, holeOut, crackSuffix, wallInParent));
    fields.Add(NAMED(stuckVFX, breakInVFX, breakOutVFX));
}

void Wall::Construct(Player& hero) {
    player = hero.object;
}

void Wall::Initialize(const MilestoneConfig& milestone) {
    wallStrength = milestone.wallStrength;
    isBreaking = false;
    look->Part(holeIn).SetActive(false);
    look->Part(holeOut).SetActive(false);
    // The exchange empties the list before the cracks are recycled, so the wall keeps no reference
    // to a pooled object.
    for (const auto& crack : std::exchange(cracks, {})) Pool::Recycle(*crack);
}

void Wall::OnEnterWall(bool breaksThrough) {
    isBreaking = breaksThrough;
    if (isBreaking) {
        BreakOpen(holeIn, breakInVFX);
    } else {
        auto& crack = Pool::Spawn(crackTemplate());
        crack.SetParent(&*wallInParent);
        // Set after the parenting, so that the world height is the last thing to change.
        MoveToPlayersHeight(crack);
        cracks.push_back(&crack);
        VFXManager::Instance().SpawnVFX(stuckVFX, {object->WorldPosition().x, player->WorldPosition().y});
    }
    GameEvents::OnPlayerEnterWall(isBreaking);
}

void Wall::OnExitWall() {
    if (isBreaking) BreakOpen(holeOut, breakOutVFX);
}

Template Wall::crackTemplate() const {
    return look->Variant(crackSuffix);
}

void Wall::BreakOpen(const std::string& holeName, const std::string& vfxID) {
    AudioPlayer::Instance().PlaySFX(SfxGame::woodBreaking);
    auto& hole = look->Part(holeName);
    MoveToPlayersHeight(hole);
    hole.SetActive(true);
    VFXManager::Instance().SpawnVFX(vfxID, hole.WorldPosition());
}

// Only the height changes: a mark at (12, 0) with the hero at (9, 3.5) goes to (12, 3.5).
void Wall::MoveToPlayersHeight(Object& mark) const {
    mark.SetWorldPosition({mark.WorldPosition().x, player->WorldPosition().y});
}

}  // namespace Orrikel::Vrom
