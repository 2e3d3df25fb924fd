// Shows the hero's speed. It jolts whenever he gains some, and burns while he is at his maximum.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom {
class Movement;
class Player;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class SpeedometerView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player, Ref<Timeline> clock);
    void Initialize();

    /// Runs at every physics step, with his horizontal speed.
    void ShowSpeed(float current);

private:
    void OnPhysicsStep() override;

    void Ignite();
    void Extinguish();
    void Jolt();
    void Pulse(Text& label, float scale);
    Tween Timed(const Tween& tween) const;

    Ref<Text> speed;
    Ref<Text> maxSpeedText;
    Ref<ParticleSystem> speedUpSpark;
    Ref<Object> speedometer;  ///< What shakes.
    Ref<Object> maxSpeedFire;
    // The number grows from the one size to the other between the two speeds.
    float minSpeedTextSize = 0;
    float maxSpeedTextSize = 0;
    float minSpeedThreshold = 0;
    float maxSpeedThreshold = 1;
    Color normalColor;
    Color maxSpeedColor;

    Ref<Movement> movement;
    Ref<Timeline> timeline;
    float maxSpeed = 0;
    float previousSpeed = 0;
};

}  // namespace Orrikel::Vrom::UI
