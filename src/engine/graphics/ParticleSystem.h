// Throws out short-lived sprites; docs/formats.md lists its fields. It follows a Timeline on its object or above.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// A number that is drawn afresh for each use: authored as [low, high], or as one number.
struct RandomRange {
    float low = 0;
    float high = low;

    float Draw() const;
};
void Read(const Data& data, RandomRange& range);

class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;

    // These four include the systems on the object's descendants.
    /// Starts emitting from the beginning; a looping system that is already emitting just goes on.
    void Play();
    /// Stops emitting; what is out lives on.
    void Stop();
    void StopAndClear();
    /// Whether particles are out or still to come.
    bool IsAlive() const;

    bool IsEmitting() const { return isEmitting; }
    int ParticleCount() const { return int(particles.size()); }

    bool playOnEnable = false;
    bool unscaledTime = false;
    float rate = 0;  ///< Particles a second.

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float rotation, spin, size, lifetime, phase;
        float age = 0;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;

    void Begin();
    void Simulate(float seconds);
    void EmitFor(float seconds);
    void Emit(const Matrix& emitter, float age);
    void Move(Particle& particle, float seconds) const;

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int burst = 0;
    float delay = 0;
    float duration = 0;
    bool loop = false;
    bool prewarm = false;
    bool worldSpace = false;
    float radius = 0;
    Vec2 box{0, 0};
    RandomRange lifetime{1};
    RandomRange direction{0, 360};
    RandomRange speed;
    RandomRange size{1};
    RandomRange rotation;
    RandomRange spin;
    Vec2 stretch{1, 1};
    bool alignToVelocity = false;
    Vec2 gravity{0, 0};
    float drag = 0;
    float flutter = 0;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    std::vector<Color> colorOverLife;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBurstDue = false;
    bool isInWorld = false;  ///< Whether the particles are placed in the world, not around the object.
    float time = 0;          ///< Since the delay ended.
    float owed = 0;          ///< The part of a particle that the rate has built up.
    std::optional<Vec2> lastOrigin;
};

}  // namespace Engine
