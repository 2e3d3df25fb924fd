/*
 * Turns four kinds of run event into toasts that share one text and one animator. SubscribeStreams
 * reads the run cues, so Construct must have filled them.
 */
#include "ui/hud/ToastView.h"

#include "gameplay/hero/DefaultVehicleCollision.h"
#include "gameplay/hero/DefaultVehicleControl.h"
#include "gameplay/hero/LauncherVehicleControl.h"
#include "gameplay/run/GameplayTracker.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(ToastView);

void ToastView::Describe(Fields& fields) {
    fields.Add(NAMED(toastText, toastAnimator, toastColorPositive, toastColorNegative));
    fields.Add(NAMED(breakWallTerm, bestDistanceTerm, slowDownTerm, launchingTerms));
}

void ToastView::SubscribeStreams() {
    whileEnabled += run.collision->OnExitWallAsObservable().Subscribe([this] { OnBreakWall(); });
    whileEnabled += run.launcher->OnControlComplete().Subscribe(
        [this] { OnLaunch(run.launcher->index.Value(), run.launcher->isPerfectLaunch); });
    whileEnabled += run.tracker->beatBestDistance.When(true, [this] { OnBestDistance(); });
    whileEnabled += run.defaultControl->OnSlowedByEntity().Subscribe([this] { OnSlowDown(); });
}

// The grade falls by one for each step away from the best zone. With four terms the best is 3, so
// index 3 gives 3, index 4 gives 2, index 6 gives 0, and index 7 gives -1, which shows nothing. A
// perfect launch takes the best term whatever its index. Grade 0 is shown in the negative colour.
void ToastView::OnLaunch(int index, bool isPerfectLaunch) {
    const int best = int(launchingTerms.size()) - 1;
    const int grade = isPerfectLaunch ? best : best - std::abs(index - best);
    if (grade >= 0) ShowToast(launchingTerms[grade], grade > 0);
}

void ToastView::ShowToast(const std::string& term, bool isPositive) {
    toastText->SetTerm(term);
    toastText->color = isPositive ? toastColorPositive : toastColorNegative;
    toastAnimator->SetTrigger("default");
}

}  // namespace Orrikel::Vrom::UI
