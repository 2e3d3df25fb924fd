/*
 * Connects the sound switches to the settings and shows the application's identifier and version.
 * A tap on a switch goes through the menu to the settings, while a tap on the close button reaches
 * the menu as the view's own signal, upon which it closes.
 */
#include "ui/popups/SettingsMenu.h"

#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"
#include "engine/platform/Device.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(SettingsView);
REGISTER_COMPONENT(SettingsMenu);

void SettingsView::Describe(Fields& fields) {
    fields.Add(NAMED(bgm, sfx, closeButton, gameVersion));
}

void SettingsView::OnCreated() {
    gameVersion->SetText(Application::Identifier() + " v. " + Application::Version());
}

void SettingsView::Initialize(Settings& settings) {
    bgm->Initialize(settings.bgm);
    sfx->Initialize(settings.sfx);
    // Without this, a second call would leave two handlers on the close button, and one tap would
    // sound and signal twice.
    whileEnabled.Clear();
    whileEnabled += closeButton->onClick.Subscribe([this] {
        AudioPlayer::Instance().PlaySFX(SfxGame::buttonTap);
        onClosed.Emit();
    });
}

void SettingsMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void SettingsMenu::OnEnable() {
    Initialize(Blackboard::settings());
}

void SettingsMenu::Initialize(Settings& settings) {
    view->Initialize(settings);
    whileEnabled.Clear();
    // Captures `settings` by reference, so the object must outlive these subscriptions.
    whileEnabled += view->bgm->OnClicked().Subscribe([&] { settings.ToggleBGM(); });
    whileEnabled += view->sfx->OnClicked().Subscribe([&] { settings.ToggleSFX(); });
    whileEnabled += view->OnClosed().Subscribe(Close);
}

}  // namespace Orrikel::Vrom::UI
