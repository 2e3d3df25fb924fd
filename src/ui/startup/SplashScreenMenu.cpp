/*
 * Runs the splash from its animation's events. The white screen asks for consent, the approval
 * sets a shared flag, and the next frame that sees the flag starts the fade; the event after that
 * hands over to the title.
 */
#include "ui/startup/SplashScreenMenu.h"

#include "core/app/AppEvents.h"
#include "core/app/Gates.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(SplashScreenView);
REGISTER_COMPONENT(SplashScreenMenu);

void SplashScreenView::Describe(Fields& fields) {
    fields.Add(NAMED(eventListener));
}

void SplashScreenMenu::Open(std::function<void()> callback) {
    auto& menu = Menu::Open();
    menu.view->Initialize();
    menu.completeCallback = std::move(callback);
}

void SplashScreenMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void SplashScreenMenu::OnEnable() {
    whileEnabled += view->eventListener->onRaiseEventE.Subscribe([this](AnimationEventType type) {
        // Any event other than the white screen counts as the end of the splash.
        type == AnimationEventType::WhiteScreen ? AskForConsent() : ChangeToTitleScreen();
    });
}

void SplashScreenMenu::OnFrame() {
    // Reads and clears the flag in one step, so one approval starts one fade, and starts it from
    // the frame update.
    if (consentApproved->exchange(false)) view->FadeOut();
}

void SplashScreenMenu::AskForConsent() {
    auto* gate = IConsentGate::Find();
    // Where there is no gate to ask, the splash goes on at once.
    gate ? gate->ShowConsent(OnConsentApproved) : OnConsentApproved();
}

void SplashScreenMenu::ChangeToTitleScreen() {
    // What this event unlocks decides which scene the title loads.
    AppEvents::BroadcastStartGame();
    if (completeCallback) completeCallback();
    Close();
}

}  // namespace Orrikel::Vrom::UI
