/*
 * Plays the opening scene as a chain of events. The clipper's animator drives the empress by named
 * cues, its completion starts the hero's rage, and the end of the rage signals the menu, which
 * starts the launch camera and opens the in-run display.
 */
#include "ui/runflow/OpeningSequenceMenu.h"

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "gameplay/hero/Player.h"
#include "gameplay/run/CameraController.h"
#include "ui/hud/GameplayHUDMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(OpeningSequenceView);
REGISTER_COMPONENT(OpeningSequenceMenu);

void OpeningSequenceView::Describe(Fields& fields) {
    fields.Add(NAMED(empressClipper, empressAnim));
}

void OpeningSequenceView::Play(Ref<Skeleton> hero) {
    playerAnim = hero;
    whileEnabled += empressClipper->object->Require<Animator>().OnEvent().Subscribe([this](const std::string& cue) {
        // Cues that name no animation of hers are passed over.
        if (empressAnim->HasAnimation(cue)) empressAnim->SetAnimation(0, cue, false);
    });
    whileEnabled += empressClipper->onRaiseEventE.Subscribe([this](AnimationEventType type) {
        if (type == AnimationEventType::Completed) StartRoutine(Rage());
    });
    // Comes last, so that the handlers are already in place when the clip starts to raise events.
    empressClipper->object->SetActive(true);
}

Routine OpeningSequenceView::Rage() {
    const float outburst = playerAnim->SetAnimation(0, "angry_start", true)->AnimationEnd();
    playerAnim->AddAnimation(0, "angry_loop", true);
    // The loop is queued behind the outburst, and the extra 1 gives it time to show: if the
    // outburst ends at 2, the wait is 3.
    co_await Wait(outburst + 1);
    playerAnim->SetAnimation(0, "idle", true);
    empressClipper->object->Require<Animator>().Play("launchEmpressEnd");
    onSequenceEnd.Emit();
}

void OpeningSequenceMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void OpeningSequenceMenu::OnEnable() {
    const Ref<Player> player = World::Find<Player>();
    view->Play(player->playerAnim);
    // Subscribing after Play misses nothing, since Rage waits before it emits.
    whileEnabled += view->OnSequenceEnd().Subscribe([] {
        CameraController::Instance().ActivateLaunchSequence();
        GameplayHUDMenu::Open();
    });
}

}  // namespace Orrikel::Vrom::UI
