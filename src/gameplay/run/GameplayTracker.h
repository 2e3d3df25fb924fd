#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

class Player;
class SpawnController;
class Underpants;

/// Counts what a run achieves, and settles it into the inventory and the castle progress.
class GameplayTracker : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& hero, SpawnController& generator);
    /// Ends by raising the game-start event.
    void Initialize(const Underpants& underpants);
    void Finish();

    // The stored progress at this castle.
    static float bossHP();
    static void SetBossHP(float hitPoints);
    static float bestDistance();
    static float bestDistancePos();
    static int highestMilestone();

    ReactiveProperty<float> coins;
    /// Along the course, without the walls' own length, and never past the wall ahead.
    ReactiveProperty<float> distance;
    ReactiveProperty<int> milestone;  ///< The stretch the hero is in.
    ReactiveProperty<bool> beatBestDistance;
    bool isLootboxCarrierCaught = false;
    bool isNewRecord = false;
    Ref<Object> playerTransform;

private:
    void OnEnable() override;
    void OnFrame() override;

    void OnEnterWall(bool isSuccess);
    float WallAhead() const;
    void RecordProgress();

    Ref<Player> player;
    Ref<SpawnController> spawnController;
    bool isInsideWall = false;
    float lastPlayerPos = 0;
};

}  // namespace Orrikel::Vrom
