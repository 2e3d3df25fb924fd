/*
 * Opens over the result screen, highlights its home button after a short delay, and closes when
 * that button is pressed.
 */
#include "tutorials/overlays/BackToHomeTutorialMenu.h"

#include "ui/runflow/ResultMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(BackToHomeTutorialView);
REGISTER_COMPONENT(BackToHomeTutorialMenu);

void BackToHomeTutorialView::Point() {
    // Needs a ResultMenu with a ResultView among its children; at(0) throws if there is no such
    // view.
    auto& home = *ResultMenu::Instance()->object->GetInChildren<ResultView>().at(0)->home->object;
    Highlight(home, home);
}

void BackToHomeTutorialMenu::OnEnable() {
    whileEnabled += ResultMenu::OnHomePressed().Subscribe(Close);
    view->Initialize();
}

}  // namespace Orrikel::Vrom::UI
