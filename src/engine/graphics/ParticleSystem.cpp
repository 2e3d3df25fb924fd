/*
 * Emits, moves and draws short-lived sprites. Begin resets the clock and OnLateFrame advances it:
 * Simulate moves the particles already out, lets EmitFor add new ones, then removes those whose
 * lifetime is over. OnDraw works out scale and shade afresh from a particle's age and changes no
 * state. An empty lastOrigin marks the first frame after Begin, when the space that the particles
 * live in is chosen, so Begin has to clear it.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr std::size_t MostParticles = 500;

template <class T>
T AnyOf(const std::vector<T>& choices) {
    if (choices.empty()) return {};
    return choices[std::min(std::size_t(Random::Cosmetic(0, float(choices.size()))), choices.size() - 1)];
}

/// The value at `share` of the way along evenly spread ones.
template <class T>
T Along(const std::vector<T>& values, float share, T fallback) {
    if (values.empty()) return fallback;
    const float place = share * (values.size() - 1);
    // Of 4 values, a share of 0.5 gives place 1.5, halfway between values 1 and 2; at a share of 1
    // both ends are the last value.
    const auto before = std::size_t(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

float RandomRange::Draw() const {
    return Lerp(low, high, Random::Cosmetic(0, 1));
}

void Read(const Data& data, RandomRange& range) {
    const auto ends = Read<Vec2>(data);
    range = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(sprites, colors, burst, rate, delay, duration, loop, playOnEnable, prewarm, unscaledTime));
    fields.Add(NAMED(worldSpace, radius, box, lifetime, direction, speed, size, rotation, spin, stretch));
    fields.Add(NAMED(alignToVelocity, flutter, gravity, drag, sizeOverLife, alphaOverLife, colorOverLife));
}

void ParticleSystem::Play() {
    for (auto* system : object->GetInChildren<ParticleSystem>()) {
        if (system->IsEnabled() && system->object->IsActive()) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (auto* system : object->GetInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::StopAndClear() {
    for (auto* system : object->GetInChildren<ParticleSystem>()) system->OnDisable();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(object->GetInChildren<ParticleSystem>(),
                               [](const auto* system) { return system->isEmitting || !system->particles.empty(); });
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Begin() {
    if (loop && isEmitting) return;
    isEmitting = isBurstDue = true;
    // A negative time is the delay still to run; EmitFor emits nothing until it reaches 0.
    time = -delay;
    owed = 0;
    lastOrigin.reset();
}

// Late, so that particles start where the object has got to in this frame.
void ParticleSystem::OnLateFrame() {
    if (!isEmitting && particles.empty()) return;
    const bool isFirstFrame = isEmitting && !lastOrigin;
    if (isFirstFrame) isInWorld = worldSpace && !IsAmongWidgets();
    // One long step fills the loop, since EmitFor spreads the births over it. isInWorld has to be
    // settled before, because it decides where they are placed.
    if (isFirstFrame && loop && prewarm) Simulate(delay + lifetime.high);
    Simulate(unscaledTime ? Time::RealDelta() : FrameTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Before EmitFor, as Emit has already moved the new ones by their own age.
    for (auto& particle : particles) Move(particle, seconds);
    if (isEmitting) EmitFor(seconds);
    // Last, so that OnDraw never divides by a lifetime of 0: such a particle goes in the step it
    // is born in.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    Matrix emitter = isInWorld ? object->DrawnMatrix() : Matrix{};
    const Vec2 origin = emitter.origin;
    const Vec2 before = std::exchange(lastOrigin, origin).value_or(origin);
    const float from = std::max(time, 0.0f);
    time += seconds;
    if (time < 0) return;

    if (std::exchange(isBurstDue, false)) {
        for (int i = 0; i < burst; ++i) Emit(emitter, 0);
    }
    // Each is born at its own moment and place within the frame, so that a fast emitter leaves an even trace.
    for (owed += rate * ((loop ? time : std::min(time, duration)) - from); owed >= 1;) {
        // With nothing owed before, a step of 0.1 seconds at rate 30 owes 3, born with ages of
        // 2/30, 1/30 and 0. At rate 0 nothing builds up, so there is no division by it.
        const float age = --owed / rate;
        emitter.origin = seconds > 0 ? Lerp(origin, before, std::min(age / seconds, 1.0f)) : origin;
        Emit(emitter, age);
    }

    if (time < duration) return;
    isEmitting = loop;
    if (loop && duration > 0) {
        // A duration of 2 that is passed at 2.3 carries 0.3 over, which has already been emitted
        // for; the next burst comes with the next step.
        time = std::fmod(time, duration);
        isBurstDue = true;
    }
}

void ParticleSystem::Emit(const Matrix& emitter, float age) {
    // One over the limit is dropped, not put off.
    if (particles.size() >= MostParticles) return;
    // The root spreads them evenly over the disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const Vec2 inDisc = Direction(Random::Cosmetic(0, 360)) * radius * std::sqrt(Random::Cosmetic(0, 1));
    const Vec2 inBox = box * Vec2{Random::Cosmetic(-0.5f, 0.5f), Random::Cosmetic(-0.5f, 0.5f)};
    particles.push_back({.sprite = AnyOf(sprites),
                         .color = AnyOf(colors),
                         .position = emitter.Apply(inDisc + inBox),
                         .velocity = emitter.ApplyToVector(Direction(direction.Draw()) * speed.Draw()),
                         .rotation = rotation.Draw(),
                         .spin = spin.Draw(),
                         .size = size.Draw() * emitter.Scale().y,
                         .lifetime = lifetime.Draw(),
                         .phase = Random::Cosmetic(0, 360)});
    Move(particles.back(), age);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity = (before + gravity * seconds) * std::exp(-drag * seconds);
    // The mean of both velocities is exact under gravity alone: from rest, a pull of 10 for 0.1
    // seconds gives a speed of 1 and a way of 0.05.
    particle.position += (before + particle.velocity) / 2.0f * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    if (particles.empty() || (isInWorld && !Camera::Main())) return;
    // World particles bypass toScreen, so that moving the object does not drag them along.
    const Matrix space = isInWorld ? Camera::Main()->WorldToScreen() * ArtPixelsToUnits : toScreen;
    for (const auto& particle : particles) {
        const float spent = particle.age / particle.lifetime;
        Vec2 scale = stretch * particle.size * Along(sizeOverLife, spent, 1.0f);
        // A flutter of 1 is half a turn a second, which takes the height from full through 0 to
        // mirrored; phase keeps the particles out of step.
        if (flutter != 0) scale.y *= Direction(particle.phase + 180 * flutter * particle.age).x;
        const float heading = alignToVelocity ? Matrix{particle.velocity}.Rotation() : 0;
        Color shade = color * tint * particle.color * Along(colorOverLife, spent, Color{});
        shade.a *= Along(alphaOverLife, spent, 1.0f);
        const auto place = Matrix::From(particle.position * ArtPixelsPerUnit, particle.rotation + heading, scale);
        painter.Draw(particle.sprite, space * place, shade);
    }
}

}  // namespace Engine
