// The fortress at the end of a milestone. The hero's vehicle decides whether he gets through; the wall shows it, with
// a hole in each face or a crack in the first, at the height where he struck.
#pragma once

#include "gameplay/world/Entity.h"

namespace Orrikel::Vrom {

class CastleLook;

/// Unused: a milestone's row says where its wall stands and how strong it is.
struct WallSpawnConfig {
    Template wallTemplate;
    int terrainAmt = 0;
    float breakLimit = 0;
};

class Wall : public Component, public IEntity {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player) override;
    void Initialize(const MilestoneConfig& milestone) override;

    void OnEnterWall(bool isBreaking);
    void OnExitWall();

    float wallStrength = 0;     ///< The speed that it takes from him, before his resistance.
    float minWallStrength = 0;  ///< The speed that he must have to spare, and keeps at least.

private:
    /// The active castle's.
    Template crackTemplate() const;
    void BreakOpen(const std::string& hole, const std::string& vfxID);
    void MoveToPlayersHeight(Object& mark) const;

    Ref<CastleLook> look;
    std::string holeIn, holeOut;  ///< Parts of the look.
    std::string crackSuffix;      ///< The variant of the look that is a crack.
    Ref<Object> wallInParent;     ///< Where cracks go.
    std::string stuckVFX, breakInVFX, breakOutVFX;

    Ref<Object> player;
    bool isBreaking = false;
    std::vector<Ref<Object>> cracks;
};

}  // namespace Orrikel::Vrom
