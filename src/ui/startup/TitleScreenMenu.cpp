/*
 * Drives the title's loading bar, first by the real load and then by a timed fill. A full bar
 * leads to the disclaimer for a first-time user and straight to the prompt for others. The scene
 * is preloaded early but let in only by a tap on the prompt.
 */
#include "ui/startup/TitleScreenMenu.h"

#include "core/app/AppEvents.h"
#include "core/app/Blackboard.h"
#include "core/app/SceneUtil.h"
#include "engine/time/Tween.h"
#include "ui/startup/DisclaimerMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(TitleScreenView);
REGISTER_COMPONENT(TitleScreenMenu);

void TitleScreenView::Describe(Fields& fields) {
    fields.Add(NAMED(progressSlider, progressText, tapToNext, clickableArea));
}

void TitleScreenView::OnCreated() {
    ShowPrompt(false);
    // The second argument is a divisor, so it is 1 even for an empty bar.
    UpdateProgress(0, 1);
}

void TitleScreenView::UpdateProgress(float progress, float fraction) {
    constexpr float RoundingSlack = 0.001f;  // Or 30% would read as 29%.
    progressSlider->SetValue(progress / fraction);
    progressText->SetText(fmt::format("{}%", int(progress / fraction * 100 + RoundingSlack)));
}

void TitleScreenView::ActivatePrompt() {
    ShowPrompt(true);
    TweenFloat(*tapToNext, tapToNext->color.a, 0, 0.5f).SetEase(Ease::linear).SetLoops(Tween::Forever, Loop::Yoyo);
}

void TitleScreenView::ShowPrompt(bool isShown) {
    progressSlider->object->SetActive(!isShown);
    progressText->object->SetActive(!isShown);
    tapToNext->object->SetActive(isShown);
    clickableArea->object->SetActive(isShown);
}

void TitleScreenMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view, realProgressLimit, fakeLoadingTime));
}

void TitleScreenMenu::Load() {
    asyncOp = SceneUtil::PreloadFromTitle();
    StartRoutine(FollowLoad());
}

void TitleScreenMenu::OnFrame() {
    // Once the load is over, the tween in FollowLoad moves realProgressLimit itself, and this
    // draws it each frame.
    if (isActivated) view->UpdateProgress(realProgressLimit, 1);
}

Routine TitleScreenMenu::FollowLoad() {
    constexpr float progressMarker = SceneLoad::HeldProgress;
    co_await NextFrame();
    while (!isActivated) {
        // Scales the load to its share of the bar: with a limit of 0.3, half of the marker shows
        // 15% and the marker itself 30%.
        view->UpdateProgress(asyncOp->progress * realProgressLimit, progressMarker);
        isActivated = asyncOp->progress >= progressMarker;
        co_await NextFrame();
    }
    // Carries on from where the real load left the bar, so it doesn't jump.
    TweenFloat(*this, realProgressLimit, 1, fakeLoadingTime).OnComplete([this] { OnProgressFull(); });
}

void TitleScreenMenu::OnProgressFull() {
    const auto& player = Blackboard::Player();
    // Only a first-time user gets the disclaimer; for him the prompt waits until he confirms it.
    if (!player.IsFirstTimeUser()) return OnLoadingComplete();
    DisclaimerMenu::Open([title = Ref(this)] { title->OnDisclaimerConfirm(); }, player.isDataWiped());
}

void TitleScreenMenu::OnLoadingComplete() {
    AppEvents::BroadcastTitleLoadingComplete();
    view->ActivatePrompt();
    // Subscribed only now, so no earlier tap can let the scene in.
    whileEnabled += view->clickableArea->onClick.Subscribe([] { SceneUtil::Load(); });
}

}  // namespace Orrikel::Vrom::UI
