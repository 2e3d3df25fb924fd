/*
 * Reads a terrain's placement points straight from the "TerrainConfig" part of its template's
 * authored data, using the fields listed in Describe.
 */
#include "gameplay/world/TerrainConfig.h"

#include "engine/scene/Template.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(TerrainConfig);

TerrainPoints TerrainPoints::Of(const Template& terrain) {
    return Read<TerrainPoints>(terrain.Authored()["TerrainConfig"]);
}

void TerrainPoints::Describe(Fields& fields) {
    fields.Add(NAMED(buildingPos, aerialPositions, LootboxPosition));
}

}  // namespace Orrikel::Vrom
