// Casts, and the step that moves bodies and reports triggers.
#pragma once

#include <optional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace Engine {

class Physics {
public:
    /// World units per second squared.
    static Vec2 Gravity() { return {0, -22}; }

    /// The first collider along the ray, or null. A ray that starts inside a collider hits it.
    static Collider* Raycast(Vec2 origin, Vec2 direction, float distance, const LayerMask& mask);
    /// The colliders that touch the circle.
    static std::vector<Ref<Collider>> CircleCast(Vec2 center, float radius, const LayerMask& mask);

    // For the Runtime.
    static void Step();
    /// Has bodies drawn at that share of the way through their last step.
    static void Interpolate(float share);

private:
    friend class Body;
    friend class Collider;

    struct Shape;
    struct Hit {
        float fraction;  ///< Of the movement.
        Vec2 normal;
    };

    static void Add(Body& body);
    static void Remove(Body& body);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void ForgetContacts(Collider& collider);

    static std::vector<Shape> Shapes(const LayerMask& mask);
    static std::optional<Hit> Sweep(const Shape& moving, Vec2 move, const Shape& still);
    static std::optional<Hit> FirstSolid(const Collider& collider, Vec2 move);
    static void ReportEntries(const Shape& watcher, const std::vector<Shape>& shapes);
};

}  // namespace Engine
