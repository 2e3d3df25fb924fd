// Shorthands for a skeleton's tracks, in the world or among widgets.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/animation/Skeleton.h"

namespace Orrikel::SkeletonAnimationUtility {

inline TrackHandle SetAnimation(Skeleton& skeleton, const std::string& name, bool isLooping, int trackID = 0) {
    return skeleton.SetAnimation(trackID, name, isLooping);
}

/// Queues it on track 0.
inline TrackHandle AddAnimation(Skeleton& skeleton, const std::string& name, bool isLooping, float delay = 0) {
    return skeleton.AddAnimation(0, name, isLooping, delay);
}

}  // namespace Orrikel::SkeletonAnimationUtility
