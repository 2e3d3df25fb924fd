#include "ui/mainmenu/MainMenu.h"

#include "core/app/Blackboard.h"
#include "ui/lootbox/AirdropOfferMenu.h"
#include "ui/lootbox/LootboxMenu.h"
#include "ui/mainmenu/SupportEmail.h"
#include "ui/popups/ExitGameMenu.h"
#include "ui/startup/LoadingMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(MainMenu);

static void OnAirdropClicked(LootboxGiver& lootboxGiver) {
    if (Blackboard::Unlockables().HasFeature(GameFeature::AirdropAdsOffer)) {
        AirdropOfferMenu::Open();
    } else {
        LootboxMenu::Open(lootboxGiver.OpenTutorialAirdrop());
    }
}

void MainMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(mainMenuView, airdropView, wardrobe));
}

void MainMenu::OnBackPressed() {
    ExitGameMenu::Open();
}

void MainMenu::OnEnable() {
    Initialize(Blackboard::LootboxGiver());
}

void MainMenu::Initialize(LootboxGiver& lootboxGiver) {
    mainMenuView->InitializeTabs();
    mainMenuView->InitializeProgress();
    airdropView->Initialize(lootboxGiver);
    whileEnabled += mainMenuView->playButton->onClick.Subscribe(LoadingMenu::LoadToGameplay);
    whileEnabled += mainMenuView->feedbackButton->onClick.Subscribe(SendSupportEmail);
    whileEnabled += airdropView->openAirdropButton->onClick.Subscribe([&] { OnAirdropClicked(lootboxGiver); });
}

}  // namespace Orrikel::Vrom::UI
