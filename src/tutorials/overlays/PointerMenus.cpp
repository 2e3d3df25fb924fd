/*
 * Points the tutorial hand at parts of the main menu: the airdrop panel, the castle's progress and
 * the wardrobe's rows. A menu looks its target up through MainMenu::Instance and hands it to its
 * view, which stores it. PointerView later calls the view's Point, which passes the stored objects
 * on to Highlight. What a view changes in the menu beneath, such as a locked button or a selected
 * row, it changes back when it is released or disabled.
 */
#include "tutorials/overlays/PointerMenus.h"

#include "ui/mainmenu/MainMenu.h"
#include "ui/wardrobe/UnderpantsUpgradeView.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(TutorialAirdropView);
REGISTER_COMPONENT(TutorialAirdropMenu);
REGISTER_COMPONENT(TutorialCastleView);
REGISTER_COMPONENT(TutorialCastleMenu);
REGISTER_COMPONENT(TutorialWardrobeUpgradeView);
REGISTER_COMPONENT(TutorialWardrobeUpgradeMenu);
REGISTER_COMPONENT(TutorialWardrobeUpgradeSlowResMenu);
REGISTER_COMPONENT(TutorialDummyView);
REGISTER_COMPONENT(TutorialDummyMenu);

void TutorialAirdropView::Initialize(AirdropView& pointedAt) {
    airdropView = &pointedAt;
    // Speak is not used here, so nothing tells when the text is done; a fixed 1.1 seconds stands
    // in for that.
    StartRoutine(PointAfter(1.1f));
}

void TutorialAirdropView::Point() {
    Highlight(*airdropView->panelParent, *airdropView->openAirdropButton->object);
}

void TutorialAirdropMenu::OnEnable() {
    airdropView = MainMenu::Instance()->airdropView;
    view->Initialize(*airdropView);
}

void TutorialCastleView::Describe(Fields& fields) {
    PointerView::Describe(fields);
    fields.Add(NAMED(continueBtn));
}

void TutorialCastleView::Initialize(MainMenuView& mainMenuView) {
    castleIndicator = mainMenuView.paperProgress;
    playButton = mainMenuView.playButton;
    Speak([this] {
        // Has to come before the button is disabled, so that it does not change its look.
        playButton->transition = ButtonTransition::None;
        playButton->SetInteractable(false);
    });
}

void TutorialCastleView::Point() {
    // The player can go on only when the text has been typed and the hand appears.
    continueBtn->SetInteractable(true);
    Highlight(*castleIndicator, *castleIndicator);
}

void TutorialCastleView::OnDisable() {
    PointerView::OnDisable();
    // Not done in Release, which already runs when the fade-out begins: the play button stays
    // locked until the overlay is disabled. It is empty if Initialize has not run.
    if (playButton) playButton->SetInteractable(true);
}

TutorialCastleMenu& TutorialCastleMenu::FadeIn() {
    auto& menu = Open();
    menu.whileEnabled += menu.view->continueBtn->onClick.Subscribe([&menu] { menu.OnContinue(); });
    menu.view->Initialize(*MainMenu::Instance()->mainMenuView);
    return menu;
}

void TutorialCastleMenu::OnContinue() {
    view->FadeOut(Close);
    onContinue.Emit();
}

void TutorialWardrobeUpgradeView::Initialize(UnderpantsUpgradeItemView& item) {
    upgradeItemView = &item;
    Speak();
}

Button& TutorialWardrobeUpgradeView::UpgradeButton() const {
    return *upgradeItemView->upgradeButton;
}

void TutorialWardrobeUpgradeView::Point() {
    upgradeItemView->selectedToggle->isOn.Set(true);
    Highlight(*upgradeItemView->object, *UpgradeButton().object);
}

void TutorialWardrobeUpgradeView::Release() {
    PointerView::Release();
    // Release runs when the fade-out begins and again on disabling, and may run before there is an
    // item.
    if (upgradeItemView) upgradeItemView->selectedToggle->isOn.Set(false);
}

UnderpantsUpgradeItemView& WardrobeRow(UnderpantsAttribute attribute) {
    // The attribute's number is the index, so the items must stand in the order of the enum.
    return *MainMenu::Instance()->wardrobe->upgradeView->items.at(int(attribute));
}

}  // namespace Orrikel::Vrom::UI
