// The hub between runs.
#pragma once

#include "core/framework/Menu.h"
#include "ui/mainmenu/AirdropView.h"
#include "ui/mainmenu/MainMenuView.h"
#include "ui/wardrobe/WardrobeMenu.h"

namespace Orrikel::Vrom::UI {

class MainMenu : public MenuSystem::Menu<MainMenu> {
public:
    void Describe(Fields& fields) override;
    void OnBackPressed() override;

    // The menu tutorials point at these.
    Ref<MainMenuView> mainMenuView;
    Ref<AirdropView> airdropView;
    Ref<WardrobeMenu> wardrobe;

private:
    void OnEnable() override;
    void Initialize(LootboxGiver& lootboxGiver);
};

}  // namespace Orrikel::Vrom::UI
