/*
 * Slides the thank-you panel in and waits for the player to continue.
 */
#include "ui/runflow/ThankYouMenu.h"

#include "engine/time/Tween.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(ThankYouView);
REGISTER_COMPONENT(ThankYouMenu);

void ThankYouView::Describe(Fields& fields) {
    fields.Add(NAMED(continueButton, myTransform));
}

void ThankYouMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void ThankYouMenu::OnEnable() {
    TweenY(*view->myTransform, 0, 0.3f);
    // The button takes the same way out as the back key, so the callback runs before closing in
    // both cases.
    whileEnabled += view->continueButton->onClick.Subscribe([this] { OnBackPressed(); });
}

void ThankYouMenu::OnBackPressed() {
    if (closeCallback) closeCallback();
    Close();
}

}  // namespace Orrikel::Vrom::UI
