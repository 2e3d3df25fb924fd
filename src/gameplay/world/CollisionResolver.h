// The rules of every contact that matters in a run: the tags of the two objects decide who is told what, and in
// which order.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/physics/Collider.h"

namespace Orrikel::Vrom::CollisionResolver {

namespace Tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Damage = "Damage";
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view WallOut = "WallOut";
inline constexpr std::string_view Building = "Building";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view MeteorSlam = "MeteorSlam";
inline constexpr std::string_view LocationSensor = "LocationSensor";  ///< No rule uses it.
}  // namespace Tag

/// `source` is the one that noticed the contact. A pair without a rule does nothing.
void Resolve(Object& source, Object& target);
void Resolve(Collider& source, Collider& target);

}  // namespace Orrikel::Vrom::CollisionResolver
