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

    void Initialize(LootboxGiver& giver);
    void OnAirdropClicked();
    /// Opens a feedback mail that describes the device and the game's version.
    static void SendSupportEmail();
    static std::string MyEscapeURL(std::string_view text);

    LootboxGiver* lootboxGiver = nullptr;  ///< The registry's, which outlives every scene.
};

}  // namespace Orrikel::Vrom::UI
