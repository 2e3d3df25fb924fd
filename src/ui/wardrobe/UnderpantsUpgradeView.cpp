/*
 * Switches between the rows of a bought pair and the price or lock of any other. ChangeView binds
 * the widgets to the pair's models, and subscriptions keep them current from then on. Clicks go
 * the other way, out to whoever subscribes; no model is changed here.
 */
#include "ui/wardrobe/UnderpantsUpgradeView.h"

#include "core/app/Blackboard.h"
#include "engine/localization/NumberFormat.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(UnderpantsUpgradeItemView);
REGISTER_COMPONENT(UnderpantsStatusView);
REGISTER_COMPONENT(UnderpantsUpgradeView);

void UnderpantsUpgradeItemView::Describe(Fields& fields) {
    fields.Add(NAMED(upgradeName, level, price, progress, upgradeButton, infoButton, selectedToggle, maxBanner));
}

void UnderpantsUpgradeItemView::Initialize(UnderpantsModifier& shown) {
    modifier = &shown;
    // Rows are reused from pair to pair. Without this, the former attribute's level would go on
    // writing to the row.
    whileEnabled.Clear();
    InitializeView();
    whileEnabled += Blackboard::Inventory().coins.Subscribe([this](float) { UpdateUpgradeButton(); });
    whileEnabled += shown.level.Subscribe([this](int lv) { OnLevelChanged(lv); });
}

void UnderpantsUpgradeItemView::InitializeView() {
    upgradeName->SetTerm("Dynamic/" + NameOf(modifier->underpantsAttr()) + "_name");
    selectedToggle->isOn.Set(false);
}

void UnderpantsUpgradeItemView::OnLevelChanged(int lv) {
    level->SetText(fmt::format("{:02}/{}", lv, modifier->MaxLevel()));
    price->SetText(NumberFormat::Grouped(modifier->UpgradePrice()));
    // Level 3 of 10 reads "03/10" and fills 0.3; without the casts, integer division would give 0
    // until the last level.
    progress->SetValue(float(lv) / float(modifier->MaxLevel()));
    UpdateUpgradeButton();
}

// Runs on a change of coins as well as of level: every row draws on the same coins, so an upgrade
// in one can put another out of reach.
void UnderpantsUpgradeItemView::UpdateUpgradeButton() {
    upgradeButton->SetInteractable(modifier->IsPurchasable());
    upgradeButton->object->SetActive(!modifier->IsMaxed());
    maxBanner->SetActive(modifier->IsMaxed());
}

void UnderpantsStatusView::Describe(Fields& fields) {
    fields.Add(NAMED(purchase, locked, price));
}

void UnderpantsStatusView::Initialize(const Underpants& underpants) {
    price->SetText(NumberFormat::Grouped(underpants.price()));
    whileEnabled.Clear();
    whileEnabled += Blackboard::Inventory().coins.Subscribe(
        [this, &underpants](float) { purchase->SetInteractable(underpants.IsPurchasable()); });
}

void UnderpantsStatusView::SetStatusView(bool isUnlocked) {
    locked->SetActive(!isUnlocked);
    purchase->object->SetActive(isUnlocked);
}

void UnderpantsUpgradeView::Describe(Fields& fields) {
    fields.Add(NAMED(upgradeView, unlockView, items));
}

void UnderpantsUpgradeView::OnCreated() {
    for (int row = 0; row < std::ssize(items); ++row) {
        // Held for the life of this view, because a row clears its own subscriptions whenever it
        // is given another attribute.
        whileAlive += items[row]->upgradeButton->onClick.Subscribe([this, row] { onUpgradeClicked.Emit(row); });
        whileAlive += items[row]->infoButton->onClick.Subscribe([this, row] { onInfoClicked.Emit(row); });
    }
}

void UnderpantsUpgradeView::ChangeView(Underpants& underpants) {
    const bool isBought = underpants.isBought.Value();
    upgradeView->SetActive(isBought);
    unlockView->object->SetActive(!isBought);
    if (isBought) {
        // Row i shows modifier i, so the row number in a click is also the modifier's index. Too
        // few rows make at() throw.
        for (std::size_t i = 0; i < underpants.modifiers.size(); ++i) items.at(i)->Initialize(underpants.modifiers[i]);
    } else {
        if (underpants.isUnlocked.Value()) unlockView->Initialize(underpants);
        unlockView->SetStatusView(underpants.isUnlocked.Value());
    }
}

}  // namespace Orrikel::Vrom::UI
