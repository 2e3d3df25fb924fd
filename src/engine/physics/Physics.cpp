/*
 * Keeps lists of the enabled bodies and colliders, moves the bodies and finds out what touches
 * what. A step first advances the bodies, then takes a snapshot of the colliders as shapes and
 * reports new contacts from it to the watched ones. Touches answers for shapes at rest and Sweep
 * for a moving one; because Sweep finds nothing that it starts in, its callers test for touching
 * first. Handlers run in the middle of the reports and may switch things off, so those conditions
 * are asked again between calls.
 */
#include "engine/physics/Physics.h"

#include <box2d/b2_distance.h>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"

namespace Engine {
namespace {

/// Shapes this close touch. It is wider than the gap at which a shape cast stops.
constexpr float Skin = 0.03f;

// Plain pointers that own nothing: what is added on enabling must be removed on disabling.
struct Registry {
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
};

// The box around the whole move, widened by Skin. A box from (0, 0) to (1, 1) moved by (3, -2)
// gives (0, -2) to (4, 1) before the widening.
Box Swept(const Box& box, Vec2 move) {
    const Vec2 backward{std::min(move.x, 0.0f), std::min(move.y, 0.0f)};
    return {box.min + backward - Skin, box.max + (move - backward) + Skin};
}

bool IsOn(const Ref<Collider>& collider) {
    if (!collider || !collider->IsRunning()) return false;
    const auto* body = collider->object->GetInParents<Body>();
    return !body || body->IsSimulated();
}

}  // namespace

/// A collider as it stands now, or a cast's own circle or point.
struct Physics::Shape {
    Box bounds;
    bool isRound = true;
    Ref<Collider> collider;
    Ref<Body> body;
    Vec2 lastMove{0, 0};
    // Must stay below `bounds` and `lastMove`, which its initializer reads. The bounds are those
    // after the step, so the sweep goes backwards.
    Box trail = Swept(bounds, -lastMove);  ///< All that it has passed over in the step.

    // Only the bounds move; `trail` and `lastMove` are copied unchanged.
    Shape MovedBy(Vec2 move) const {
        Shape moved = *this;
        moved.bounds = {bounds.min + move, bounds.max + move};
        return moved;
    }

    /// Relative to `origin`, which keeps the numbers small however long the course is.
    void Describe(b2DistanceProxy& proxy, b2Vec2 (&corners)[4], Vec2 origin) const {
        const Vec2 low = bounds.min - origin, high = bounds.max - origin;
        // A circle is passed as its centre with a radius, so just the first corner counts.
        const Vec2 first = isRound ? (low + high) / 2.0f : low;
        corners[0] = {first.x, first.y};
        corners[1] = {high.x, low.y};
        corners[2] = {high.x, high.y};
        corners[3] = {low.x, high.y};
        // The proxy keeps a pointer to the corners, which is why the caller supplies them and must
        // keep them alive during the cast.
        proxy.Set(corners, isRound ? 1 : 4, isRound ? bounds.Size().x / 2 : 0);
    }

    bool Touches(const Shape& other) const {
        const auto core = [](const Shape& shape) {
            return shape.isRound ? Box{shape.bounds.Center(), shape.bounds.Center()} : shape.bounds;
        };
        const Box a = core(*this), b = core(other);
        // The gap between the cores on each axis, 0 where they overlap; a circle's core is its
        // centre.
        const Vec2 gap{std::max({a.min.x - b.max.x, b.min.x - a.max.x, 0.0f}),
                       std::max({a.min.y - b.max.y, b.min.y - a.max.y, 0.0f})};
        // The differences are the radii, 0 for a box. A circle of radius 1 whose centre is 1.02
        // from a box touches it, since 1.02 <= 1 + 0 + 0.03.
        return glm::length(gap) <= (a.min.x - bounds.min.x) + (b.min.x - other.bounds.min.x) + Skin;
    }
};

Collider* Physics::Raycast(Vec2 origin, Vec2 direction, float distance, const LayerMask& mask) {
    const Shape point{{origin, origin}};
    Collider* nearest = nullptr;
    float nearestFraction = LargestFloat;
    for (const auto& shape : Shapes(mask)) {
        // A default Hit has fraction 0, so a collider around the origin is the nearest possible.
        // `direction` may have any length but zero, as it is normalised.
        const auto hit = point.Touches(shape) ? Hit{} : Sweep(point, glm::normalize(direction) * distance, shape);
        if (!hit || hit->fraction >= nearestFraction) continue;
        nearest = shape.collider.Get();
        nearestFraction = hit->fraction;
    }
    return nearest;
}

std::vector<Ref<Collider>> Physics::CircleCast(Vec2 center, float radius, const LayerMask& mask) {
    const Shape circle{{center - radius, center + radius}};
    std::vector<Ref<Collider>> touched;
    for (const auto& shape : Shapes(mask)) {
        if (circle.Touches(shape)) touched.push_back(shape.collider);
    }
    return touched;
}

void Physics::Step() {
    for (auto* body : Global<Registry>().bodies) body->Advance();

    // Taken after every body has moved, so the order of the bodies does not affect which contacts
    // are found.
    const auto shapes = Shapes({});
    for (const auto& shape : shapes) {
        if (shape.collider->isWatched) ReportEntries(shape, shapes);
    }
}

void Physics::Interpolate(float share) {
    for (auto* body : Global<Registry>().bodies) {
        // The object already stands at the end of its step, so the offset leads back: after a move
        // of 2, a share of 0.25 draws it at -1.5.
        body->object->drawnOffset = body->lastMove * (share - 1);
        body->object->drawnTurn = body->lastTurn * (share - 1);
    }
}

void Physics::Add(Body& body) {
    Global<Registry>().bodies.push_back(&body);
}

void Physics::Remove(Body& body) {
    std::erase(Global<Registry>().bodies, &body);
}

void Physics::Add(Collider& collider) {
    Global<Registry>().colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(Global<Registry>().colliders, &collider);
    ForgetContacts(collider);
}

// Clears both directions, the collider's own contacts and its place in those of others, so a later
// touch is an entry for either side.
void Physics::ForgetContacts(Collider& collider) {
    collider.contacts.clear();
    for (auto* other : Global<Registry>().colliders) std::erase(other->contacts, &collider);
}

std::vector<Physics::Shape> Physics::Shapes(const LayerMask& mask) {
    std::vector<Shape> shapes;
    shapes.reserve(Global<Registry>().colliders.size());
    for (auto* collider : Global<Registry>().colliders) {
        if (!mask.Includes(collider->object->layer)) continue;
        auto* body = collider->object->GetInParents<Body>();
        if (body && !body->IsSimulated()) continue;
        shapes.push_back(
            {collider->Bounds(), collider->radius > 0, collider, body, body ? body->lastMove : Vec2{0, 0}});
    }
    return shapes;
}

std::optional<Physics::Hit> Physics::Sweep(const Shape& moving, Vec2 move, const Shape& still) {
    // A cheap test of boxes that spares most distant pairs the exact cast.
    if (!Swept(moving.bounds, move).Overlaps(still.bounds)) return {};
    b2ShapeCastInput input;
    b2Vec2 stillCorners[4], movingCorners[4];
    still.Describe(input.proxyA, stillCorners, moving.bounds.min);
    moving.Describe(input.proxyB, movingCorners, moving.bounds.min);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    // `still` is shape A and stays put, so the result is a fraction of `move`.
    input.translationB = {move.x, move.y};
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return {};
    return Hit{output.lambda, {output.normal.x, output.normal.y}};
}

std::optional<Physics::Hit> Physics::FirstSolid(const Collider& collider, Vec2 move) {
    const Shape moving{collider.Bounds(), collider.radius > 0};
    std::optional<Hit> first;
    for (auto* other : Global<Registry>().colliders) {
        // Also leaves out the moving collider itself, which sits on the same object as its body.
        if (!other->solid || other->object->Get<Body>()) continue;
        const Shape still{other->Bounds(), other->radius > 0};
        // A cast sees nothing that it starts in, so one that already touches begins from above.
        const Vec2 lift{0, moving.Touches(still) && move.y < 0 ? 0.5f : 0};
        // The longer move makes up for the lift, so the end is the same: (1, -0.3) becomes (1,
        // -0.8) from 0.5 higher.
        auto hit = Sweep(moving.MovedBy(lift), move - lift, still);
        // The fraction belongs to the lifted path; the shape was touching already, so it stops at
        // once.
        if (hit && lift.y > 0) hit->fraction = 0;
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    }
    return first;
}

void Physics::ReportEntries(const Shape& watcher, const std::vector<Shape>& shapes) {
    if (!IsOn(watcher.collider)) return;
    Collider& self = *watcher.collider;

    struct Entry {
        float fraction;
        const Shape* other;
    };
    std::vector<Entry> entries;
    // The list is built anew, so a collider that no longer touches drops out and can enter again.
    const auto before = std::exchange(self.contacts, {});
    for (const auto& other : shapes) {
        if (!watcher.trail.Overlaps(other.trail) || &other == &watcher) continue;
        // Colliders of one body do not meet each other. The test for a body keeps two colliders
        // without one from counting as such a pair.
        if ((watcher.body && watcher.body == other.body) || !self.meets.Includes(other.collider->object->layer))
            continue;

        // Treats the other as standing at its final place: if the watcher moved 3 and the other 1
        // the same way, the watcher starts 2 back and moves 2.
        const Vec2 move = watcher.lastMove - other.lastMove;
        const Shape start = watcher.MovedBy(-move);
        if (std::ranges::count(before, other.collider) > 0) {
            if (watcher.Touches(other)) self.contacts.push_back(other.collider);
        } else if (const auto hit = start.Touches(other) ? Hit{} : Sweep(start, move, other)) {
            entries.push_back({hit->fraction, &other});
        } else if (watcher.Touches(other)) {
            // The pair ends within Skin although the cast found no hit, so it counts as met at the
            // very end.
            entries.push_back({1, &other});
        }
    }

    // Stable, so contacts at the same moment keep the order of the registry.
    std::ranges::stable_sort(entries, {}, &Entry::fraction);
    for (const auto& [fraction, other] : entries) {
        if (!IsOn(watcher.collider)) return;
        if (!IsOn(other->collider)) continue;
        // Recorded before the handler runs, so that if the handler switches either collider off,
        // ForgetContacts removes this contact too.
        self.contacts.push_back(other->collider);
        Guarded([&] { self.entered.Emit(*other->collider); });

        Body* body = watcher.body.Get();
        // A body that moved in this step but now has no velocity is taken as stopped by the
        // handler. With a move of 4 and a contact at 0.25, it goes back by 3 and `lastMove`
        // becomes 1, so drawing ends there too. Later entries lie beyond that point and are
        // dropped.
        if (body && body->lastMove != Vec2{0, 0} && body->velocity == Vec2{0, 0}) {
            const Vec2 untravelled = body->lastMove * (1 - fraction);
            body->object->SetWorldPosition(body->object->WorldPosition() - untravelled);
            body->lastMove -= untravelled;
            return;
        }
    }
}

}  // namespace Engine
