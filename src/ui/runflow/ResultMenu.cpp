/*
 * Shows a finished run's figures and leads back home. Opening the menu stores the quit callback,
 * fills the view from the tracker and wires the home button; the record badge follows once the
 * panel has slid in.
 */
#include "ui/runflow/ResultMenu.h"

#include "core/app/Blackboard.h"
#include "engine/localization/NumberFormat.h"
#include "engine/time/Tween.h"
#include "gameplay/run/GameplayTracker.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(ResultView);
REGISTER_COMPONENT(ResultMenu);

void ResultView::Describe(Fields& fields) {
    fields.Add(NAMED(distance, reward, home, newRecord, resultPanel));
}

void ResultView::Initialize(const GameplayTracker& tracker) {
    distance->SetText(NumberFormat::Grouped(tracker.distance.Value()) + " M");
    reward->SetText(NumberFormat::Grouped(tracker.coins.Value()));
    // The flag is copied, so the tracker isn't needed any more when the slide ends 0.3 seconds
    // later.
    TweenX(*resultPanel, 0, 0.3f).OnComplete([this, isNewRecord = tracker.isNewRecord] { ShowBadge(isNewRecord); });
}

void ResultView::ShowBadge(bool isNewRecord) {
    newRecord->SetActive(isNewRecord);
    if (!isNewRecord) return;
    // The badge starts at double size and springs back to its normal size in half a second.
    newRecord->scale = Vec2(2);
    TweenScale(*newRecord, 1, 0.5f).SetEase(Ease::inOutElastic);
}

void ResultMenu::Open(std::function<void()> onQuit, const GameplayTracker& tracker) {
    auto& menu = Menu::Open();
    menu.quitCallback = std::move(onQuit);
    menu.view->Initialize(tracker);
    menu.whileEnabled += menu.view->home->onClick.Subscribe([&menu] { menu.GoHome(); });
}

void ResultMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void ResultMenu::OnBackPressed() {
    // Holds back only the back key; the home button works regardless.
    if (Blackboard::Unlockables().HasTutorial("JumpTutorial")) GoHome();
}

void ResultMenu::GoHome() {
    // Listeners to the static signal hear of it first, then the callback runs, and only then does
    // the menu close.
    onHomePressed.Emit();
    if (quitCallback) quitCallback();
    Close();
}

}  // namespace Orrikel::Vrom::UI
