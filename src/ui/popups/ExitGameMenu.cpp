/*
 * Wires the two answers to the quit question: one closes the popup, the other quits the
 * application.
 */
#include "ui/popups/ExitGameMenu.h"

#include "engine/platform/Device.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(ExitGameView);
REGISTER_COMPONENT(ExitGameMenu);

void ExitGameView::Describe(Fields& fields) {
    fields.Add(NAMED(exitButton, continueButton));
}

void ExitGameMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

// The subscriptions go into whileEnabled, so they are made anew each time the menu is enabled.
void ExitGameMenu::OnEnable() {
    whileEnabled += view->continueButton->onClick.Subscribe(Close);
    whileEnabled += view->exitButton->onClick.Subscribe(Application::Quit);
}

}  // namespace Orrikel::Vrom::UI
