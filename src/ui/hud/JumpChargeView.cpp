/*
 * Draws the jump charges as cells that are full, recharging or empty, and animates an extra charge
 * and a refused jump. `Construct` comes first, then `InitializeItems`, then `SubscribeStreams`.
 * The charge streams redraw the whole row through `ShowFills`, while `SpawnMissingItems` makes the
 * row longer when the maximum has grown.
 */
#include "ui/hud/JumpChargeView.h"

#include "core/framework/TweenUtility.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/VehicleController.h"
#include "ui/hud/PickUpFlight.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(JumpChargeItemView);
REGISTER_COMPONENT(JumpChargeView);

void JumpChargeItemView::Describe(Fields& fields) {
    fields.Add(NAMED(fill, filled, recharging));
}

void JumpChargeItemView::SetFill(float points) {
    fill->fillAmount = points;
    // The full colour appears only at 1, so a cell at 0.99 still has the recharging one.
    fill->color = points >= 1 ? filled : recharging;
}

void JumpChargeView::Describe(Fields& fields) {
    fields.Add(NAMED(normalTemplate, extraTemplate, layoutGroup, extraJumpSprite, extraJumpParticle));
}

void JumpChargeView::Construct(Player& player, Ref<Timeline> clock) {
    playerJump = player.jump;
    control = player.vehicleController->defaultVehicleControl;
    timeline = clock;
}

void JumpChargeView::InitializeItems() {
    SpawnMissingItems();
    extraJumpSprite->SetActive(false);
}

void JumpChargeView::SubscribeStreams() {
    whileEnabled += playerJump->charge.Subscribe([this](int) { ShowFills(); });
    whileEnabled += playerJump->rechargePoints.Subscribe([this](float) { ShowFills(); });
    // A fall back to zero also reaches this handler, but must not play the pick-up.
    whileEnabled += playerJump->extraCharge.Subscribe([this](int extra) {
        if (extra > 0) PopExtraCharge();
    });
    whileEnabled += control->OnJumpFail().Subscribe([this] { ShakeRefusal(); });
}

void JumpChargeView::SpawnMissingItems() {
    // Starts at the number of existing cells, so repeated calls add only what is new and never
    // remove any. With a base of 2 and a maximum of 3, cells 0 and 1 are normal and cell 2 is
    // extra.
    for (int index = int(items.size()); index < playerJump->MaxCharge(); ++index) {
        auto& cell = (index < playerJump->baseCharge() ? normalTemplate : extraTemplate).Instantiate(layoutGroup.Get());
        // Each new cell goes in front of the older ones, so the row's order is the reverse of
        // `items`.
        cell.SetAsFirstSibling();
        items.emplace_back(&cell.Require<JumpChargeItemView>())->SetFill(0);
    }
}

void JumpChargeView::ShowFills() {
    const int charge = playerJump->charge.Value();
    for (int index = 0; index < int(items.size()); ++index) {
        // With one charge, the next at 0.4 and three cells, the fills are 1, 0.4 and 0. When every
        // cell is charged, no index equals `charge` and none shows as recharging.
        items[index]->SetFill(index < charge ? 1 : index == charge ? playerJump->ChargePerc() : 0);
    }
}

void JumpChargeView::PopExtraCharge() {
    // Handed to the flight as its callback, so the row keeps its old length until the flight calls
    // it. New cells start empty, hence the `ShowFills` after they are made.
    const auto addCells = [this] {
        extraJumpParticle->Play();
        auto& row = *layoutGroup;
        Sequence(row)
            .Append(TweenFloat(row, row.scale.y, 1.2f, 0.3f))
            .Append(TweenFloat(row, row.scale.y, 1, 0.3f).SetEase(Ease::inQuad));
        SpawnMissingItems();
        ShowFills();
    };
    PickUpFlight{Ease::outQuad, Ease::inBack}.Play(*extraJumpSprite, *object, timeline, addCells).OnRealTime();
}

void JumpChargeView::ShakeRefusal() {
    // Ignores a failed jump while charges remain, and does not start a second shake over a running
    // one, which would begin from a tilted, enlarged gauge.
    if (playerJump->charge.Value() > 0 || jumpFailSequence.IsActive()) return;
    const auto timed = [this](const Tween& tween) { return TweenUtility::SetUpdate(tween, timeline); };
    // The growth runs beside the first half of the 0.3 second shake, and the shrinking follows it,
    // 0.45 seconds in all.
    jumpFailSequence = Sequence(*object)
                           .Append(timed(ShakeRotation(*object, {.duration = 0.3f, .strength = 10})))
                           .Join(timed(TweenScale(*object, 1.2f, 0.15f)))
                           .Append(timed(TweenScale(*object, 1, 0.15f).SetEase(Ease::inQuad)))
                           .OnRealTime();
}

}  // namespace Orrikel::Vrom::UI
