/*
 * Shows a notice whose OK button closes it; the button is subscribed anew each time the menu is
 * enabled.
 */
#include "ui/lootbox/NotificationMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(NotificationView);
REGISTER_COMPONENT(NotificationMenu);

void NotificationView::Describe(Fields& fields) {
    fields.Add(NAMED(okButton));
}

void NotificationMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void NotificationMenu::OnEnable() {
    whileEnabled += view->okButton->onClick.Subscribe([] { Close(); });
}

}  // namespace Orrikel::Vrom::UI
