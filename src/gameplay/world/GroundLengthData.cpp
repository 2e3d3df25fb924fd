/*
 * Turns each milestone's piece count into world units and keeps a running sum, which is where that
 * milestone's wall stands.
 */
#include "gameplay/world/GroundLengthData.h"

#include "core/app/GlobalConstants.h"
#include "core/config/CastleConfig.h"

namespace Orrikel::Vrom {

GroundLengthData::GroundLengthData(const std::vector<MilestoneConfig>& milestones) {
    for (const auto& milestone : milestones) {
        terrainLengths.push_back(float(milestone.terrainLength) * GlobalConstants::Gameplay::TerrainLength);
        totalLength += terrainLengths.back();
        // Counts of 3 and 5 give walls at 3 and 8 times TerrainLength.
        wallPositions.push_back(totalLength);
    }
}

}  // namespace Orrikel::Vrom
