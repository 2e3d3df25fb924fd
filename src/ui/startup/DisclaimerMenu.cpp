/*
 * Opens the disclaimer, picks its text and runs the callback when the player continues, by the
 * button or the back key.
 */
#include "ui/startup/DisclaimerMenu.h"

#include "engine/time/Tween.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(DisclaimerView);
REGISTER_COMPONENT(DisclaimerMenu);

void DisclaimerView::Describe(Fields& fields) {
    fields.Add(NAMED(continueButton, panel, content));
}

void DisclaimerView::Initialize(bool isDataWiped) {
    TweenY(*panel, 0, 0.3f);
    // Otherwise the text stays as it was set up.
    if (isDataWiped) content->SetTerm("Data Wiped Description");
}

void DisclaimerMenu::Open(std::function<void()> callback, bool isDataWiped) {
    auto& menu = Menu::Open();
    menu.callback = std::move(callback);
    menu.Initialize(isDataWiped);
}

void DisclaimerMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void DisclaimerMenu::Initialize(bool isDataWiped) {
    // Bound to the menu's life and not to its being enabled: this runs once per Open, so nothing
    // would renew the subscription after a disable.
    whileAlive += view->continueButton->onClick.Subscribe([this] { OnBackPressed(); });
    view->Initialize(isDataWiped);
}

void DisclaimerMenu::OnBackPressed() {
    if (callback) callback();
    Close();
}

}  // namespace Orrikel::Vrom::UI
