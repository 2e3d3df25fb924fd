/*
 * Keeps the labels of the top bar in step with the inventory. The menu hands the inventory to its
 * view, which hands it on to the currency part, and each subscribes its own labels to the amounts.
 * From then on a change of an amount rewrites its label directly.
 */
#include "ui/mainmenu/TopUIMenu.h"

#include "engine/localization/NumberFormat.h"
#include "ui/popups/SettingsMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(CurrencyView);
REGISTER_COMPONENT(TopUIView);
REGISTER_COMPONENT(TopUIMenu);

void CurrencyView::Describe(Fields& fields) {
    fields.Add(NAMED(coins, gems));
}

void CurrencyView::Initialize(Inventory& inventory) {
    // Drops the subscriptions to an earlier inventory, which would otherwise go on writing to the
    // same two labels.
    whileEnabled.Clear();
    whileEnabled += inventory.coins.Subscribe([this](float amount) { coins->SetText(NumberFormat::Grouped(amount)); });
    whileEnabled += inventory.gems.Subscribe([this](float amount) { gems->SetText(NumberFormat::Grouped(amount)); });
}

void TopUIView::Describe(Fields& fields) {
    fields.Add(NAMED(currency, boosterAmounts, settingsButton));
}

void TopUIView::Initialize(Inventory& inventory) {
    currency->Initialize(inventory);
    for (std::size_t i = 0; i < inventory.boosters.size(); ++i) {
        // Label i shows booster i, so there must be at least as many labels as boosters: at()
        // throws on a missing one.
        whileEnabled += inventory.boosters[i].Subscribe(
            [label = boosterAmounts.at(i)](int count) { label->SetText(std::to_string(count)); });
    }
}

void TopUIMenu::Describe(Fields& fields) {
    fields.Add(NAMED(view));
}

void TopUIMenu::Initialize(Inventory& inventory) {
    view->Initialize(inventory);
    whileEnabled += view->settingsButton->onClick.Subscribe(SettingsMenu::Open);
}

}  // namespace Orrikel::Vrom::UI
