/*
 * Opens the title before the splash, whose callback needs it to start the title's load.
 */
#include "ui/startup/SplashInstaller.h"

#include "ui/startup/SplashScreenMenu.h"
#include "ui/startup/TitleScreenMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(SplashInstaller);

void SplashInstaller::Initialize() {
    titleScreen = &TitleScreenMenu::Open();
    SplashScreenMenu::Open([title = titleScreen] { title->Load(); });
}

}  // namespace Orrikel::Vrom::UI
