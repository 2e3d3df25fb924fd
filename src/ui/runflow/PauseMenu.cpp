/*
 * Connects the pause menu's switches to the shared settings and its buttons to the two callbacks
 * given on opening. Resume, home and the back key all leave through one method, which runs the
 * matching callback and closes the menu.
 */
#include "ui/runflow/PauseMenu.h"

#include "core/app/Blackboard.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(PauseView);
REGISTER_COMPONENT(PauseMenu);

void PauseView::Describe(Fields& fields) {
    fields.Add(NAMED(bgm, sfx, homeButton, resumeButton));
}

void PauseMenu::Open(std::function<void()> onClose, std::function<void()> onQuit) {
    auto& menu = Menu::Open();
    menu.closeCallback = std::move(onClose);
    menu.quitCallback = std::move(onQuit);
}

void PauseMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(view));
}

void PauseMenu::OnEnable() {
    view->bgm->Initialize(Blackboard::settings().bgm);
    view->sfx->Initialize(Blackboard::settings().sfx);
    whileEnabled += view->bgm->OnClicked().Subscribe([] { Blackboard::settings().ToggleBGM(); });
    whileEnabled += view->sfx->OnClicked().Subscribe([] { Blackboard::settings().ToggleSFX(); });
    // Reads the callback at the tap, not now, so Open may store it after this method has run.
    whileEnabled += view->resumeButton->onClick.Subscribe([this] { Leave(closeCallback); });
    whileEnabled += view->homeButton->onClick.Subscribe([this] { Leave(quitCallback); });
}

void PauseMenu::Leave(const std::function<void()>& callback) {
    // An empty callback is skipped, as calling it would throw. It runs before Close because it is
    // a reference to a member of the menu.
    if (callback) callback();
    Close();
}

}  // namespace Orrikel::Vrom::UI
