/*
 * Shows the active castle's progress as texts and as a bar with wall markers, read from the
 * gameplay progress at the moment of the call. Nothing here subscribes to it, so later changes
 * need another call.
 */
#include "ui/mainmenu/MainMenuView.h"

#include "core/app/Blackboard.h"
#include "engine/localization/NumberFormat.h"
#include "gameplay/world/GroundLengthData.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(MainMenuTabItemView);
REGISTER_COMPONENT(MainMenuView);

void MainMenuTabItemView::Describe(Fields& fields) {
    fields.Add(NAMED(button, lockSprite));
}

void MainMenuTabItemView::SetInteractable(bool isInteractable) {
    button->SetInteractable(isInteractable);
    lockSprite->SetActive(!isInteractable);
}

void MainMenuView::Describe(Fields& fields) {
    fields.Add(NAMED(tabItems, playButton, feedbackButton, paperProgress, castleName, distance, bossHP));
    fields.Add(NAMED(progressBar, markerParent, markerTemplate));
}

void MainMenuView::InitizializeTabs() {
    for (const auto& tab : tabItems) tab->SetInteractable(false);
}

void MainMenuView::InitializeProgress() {
    using NumberFormat::Fixed;
    auto& progress = Blackboard::GameplayProgress();
    const auto& castle = progress.ActiveCastle();
    distance->SetText(Fixed(progress.bestDistance.Value()) + "/" +
                      Fixed(GroundLengthData(castle.milestones).totalLength));

    const float health = progress.bossHealth.Value();  // Not positive until the boss is first hurt.
    // 30 health left of 120 shows as 25 percent, and a value of zero or less as 100.
    bossHP->SetText(Fixed(health > 0 ? health / castle.BossHp() * 100 : 100, 1) + " %");
    castleName->SetTerm("Castle/" + castle.ID());
}

void MainMenuView::InitializeProgressBar() {
    auto& progress = Blackboard::GameplayProgress();
    const auto walls = GroundLengthData(progress.ActiveCastle().milestones).wallPositions;
    // Caps the index at the last wall. The castle needs at least one wall, as size() - 1 would
    // wrap round on an empty list.
    const auto reached = std::min(std::size_t(progress.milestoneIdx.Value()), walls.size() - 1);
    progressBar->SetValue(progress.bestDistance.Value() / walls[reached]);
    const float width = Rect::Of(*progressBar->object).Size().x;
    // The bar ends at the wall reached. With walls at 100, 250 and 600 and an index of 1, a best
    // distance of 200 fills 0.8 of it, and markers stand at 0.4 and 1.0 of its width.
    for (std::size_t i = 0; i <= reached; ++i) {
        markerTemplate.Instantiate(&*markerParent).position.x = width * walls[i] / walls[reached];
    }
}

}  // namespace Orrikel::Vrom::UI
