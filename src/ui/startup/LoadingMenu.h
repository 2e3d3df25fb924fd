// Covers the screen while the next scene loads. Nothing closes it: it goes with its scene.
#pragma once

#include "core/framework/Menu.h"

namespace Orrikel::Vrom::UI {

class LoadingMenu : public MenuSystem::Menu<LoadingMenu> {
public:
    static void LoadToMainMenu();
    static void LoadToGameplay();

    void OnBackPressed() override {}
};

}  // namespace Orrikel::Vrom::UI
