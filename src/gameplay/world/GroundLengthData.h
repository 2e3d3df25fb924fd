// The lengths of a castle's course in world units, counted without the walls' own depth.
#pragma once

#include <vector>

namespace Orrikel::Vrom {

struct MilestoneConfig;

struct GroundLengthData {
    GroundLengthData() = default;
    explicit GroundLengthData(const std::vector<MilestoneConfig>& milestones);

    std::vector<float> terrainLengths;  ///< Of each milestone.
    std::vector<float> wallPositions;   ///< From the start of the course to each milestone's wall.
    float totalLength = 0;
};

}  // namespace Orrikel::Vrom
