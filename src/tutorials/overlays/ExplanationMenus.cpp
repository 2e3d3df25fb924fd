/*
 * Plays an explanation's looping picture and holds the okay button back until the first pass is
 * over. The spring boots view fades in before that and starts the picture from the tween's
 * completion. Its fade-out takes a callback, through which the menu closes itself.
 */
#include "tutorials/overlays/ExplanationMenus.h"

#include "core/framework/SkeletonAnimationUtility.h"
#include "engine/time/Tween.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(JumpTutorialView);
REGISTER_COMPONENT(JumpTutorialMenu);
REGISTER_COMPONENT(SoldierTutorialView);
REGISTER_COMPONENT(SoldierTutorialMenu);
REGISTER_COMPONENT(TutorialSpringBootsView);
REGISTER_COMPONENT(TutorialSpringBootsMenu);

void ExplanationView::Describe(Fields& fields) {
    fields.Add(NAMED(okay, skeleton));
}

Routine ExplanationView::Play() {
    const auto clip = SkeletonAnimationUtility::SetAnimation(*skeleton, "default", true);
    // The animation loops, so one pass is waited out by its length.
    co_await WaitRealTime(clip->AnimationEnd());
    okay->object->SetActive(true);
}

void TutorialSpringBootsView::Describe(Fields& fields) {
    ExplanationView::Describe(fields);
    fields.Add(NAMED(alphaParent, fadeInTime, fadeOutTime));
}

void TutorialSpringBootsView::Initialize() {
    TweenFloat(*this, alphaParent->alpha, 1, fadeInTime).OnRealTime().OnComplete([this] {
        // Names the base version explicitly, as a virtual call would come back here and start the
        // fade again.
        ExplanationView::Initialize();
    });
}

void TutorialSpringBootsView::FadeOut(std::function<void()> callback) {
    TweenFloat(*this, alphaParent->alpha, 0, fadeOutTime).OnRealTime().OnComplete(std::move(callback));
}

}  // namespace Orrikel::Vrom::UI
