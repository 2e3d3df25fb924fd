// Where the start-up scene takes over from the application object: the splash, with the title waiting beneath it.
#pragma once

#include "core/app/Gates.h"

namespace Orrikel::Vrom::UI {

class TitleScreenMenu;

class SplashInstaller : public Component, public IStartupScreens {
public:
    void Initialize() override;

private:
    Ref<TitleScreenMenu> titleScreen;
};

}  // namespace Orrikel::Vrom::UI
