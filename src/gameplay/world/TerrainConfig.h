// Marks a piece of ground, and says where things may be placed on it.
#pragma once

#include "gameplay/world/Entity.h"

namespace Orrikel::Vrom {

/// Relative to the piece's left end, on the ground line.
struct TerrainPoints {
    /// One chunk can take this many aerial positions.
    static constexpr std::size_t AerialPositionsNeeded = 4;

    /// Reads the points of a terrain template without making a copy of it.
    static TerrainPoints Of(const Template& terrain);
    void Describe(Fields& fields);

    Vec2 buildingPos{0, 0};
    std::vector<Vec2> aerialPositions;
    Vec2 LootboxPosition{0, 0};
};

class TerrainConfig : public Component, public IEntity, public TerrainPoints {
public:
    void Describe(Fields& fields) override { TerrainPoints::Describe(fields); }
};

}  // namespace Orrikel::Vrom
