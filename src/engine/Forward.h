// The engine's components by name only, for headers that just hold a Ref to one.
#pragma once

namespace Engine {

class Collider;
class ParticleSystem;
class Skeleton;
class Trail;

}  // namespace Engine
