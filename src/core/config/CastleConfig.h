// The rows that describe the castles and the way to them. Every row's id is its G2U_ID.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"

namespace Orrikel::Vrom {

/// One stretch of a castle's course, up to its wall.
struct MilestoneConfig {
    std::string G2U_ID;
    std::string spawnTable;  ///< Its name under DataAssets/SpawnTables/.
    int terrainLength = 0;   ///< Ground pieces before the wall.
    float soldierSlow = 0;   ///< Speed that a soldier takes from the hero.
    float flatSlow = 0;      ///< Speed lost each second on the ground, before slow resistance.
    float wallStrength = 0;
    // Allowed in the table, but without effect on play.
    float normalSlow = 0;
    float buildingSlow = 0;
    float slopeSlow = 0;
    float baseCoinDrop = 0;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) {
        fields.Add(NAMED(G2U_ID, spawnTable, terrainLength, soldierSlow, flatSlow, wallStrength));
        fields.Add(NAMED(normalSlow, buildingSlow, slopeSlow, baseCoinDrop));
    }
};

struct CastleMetaConfig {
    std::string G2U_ID;
    std::vector<std::string> milestoneIds;
    float bossHp = 0;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID, milestoneIds, bossHp)); }
};

/// A castle with its milestones, in the order of the milestone table.
struct CastleConfig {
    CastleMetaConfig meta;
    std::vector<MilestoneConfig> milestones;

    const std::string& ID() const { return meta.G2U_ID; }
    float BossHp() const { return meta.bossHp; }
};

/// Only the authoring aids read this table.
struct BuildingConfig {
    std::string G2U_ID;

    const std::string& ID() const { return G2U_ID; }
    void Describe(Fields& fields) { fields.Add(NAMED(G2U_ID)); }
};

}  // namespace Orrikel::Vrom
