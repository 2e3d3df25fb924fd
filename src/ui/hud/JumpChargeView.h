// The hero's jump charges, as a row of cells.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Image.h"

namespace Orrikel::Vrom {
class DefaultVehicleControl;
class Player;
class PlayerJump;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class JumpChargeItemView : public Component {
public:
    void Describe(Fields& fields) override;

    /// From 0 to 1.
    void SetFill(float points);

private:
    Ref<Image> fill;
    Color filled;
    Color recharging;
};

class JumpChargeView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(Player& player, Ref<Timeline> clock);
    void InitializeItems();
    void SubscribeStreams();
    /// Hides the whole gauge.
    void Disabled() { object->SetActive(false); }

private:
    void SpawnMissingItems();
    void ShowFills();
    void PopExtraCharge();
    void ShakeRefusal();

    Template normalTemplate;
    Template extraTemplate;  ///< The cell of a booster's charge.
    Ref<Object> layoutGroup;
    Ref<Object> extraJumpSprite;
    Ref<ParticleSystem> extraJumpParticle;

    Ref<PlayerJump> playerJump;
    Ref<DefaultVehicleControl> control;
    Ref<Timeline> timeline;
    std::vector<Ref<JumpChargeItemView>> items;  ///< By charge.
    Tween jumpFailSequence;
};

}  // namespace Orrikel::Vrom::UI
