/*
 * Connects the carousel, the upgrade panel and the tooltips with the player's pairs. The
 * carousel's selection sets `activeIndex`, and the panel, upgrades and purchases all act on the
 * pair it points to. A bought pair is equipped as soon as it is selected, any other when it is
 * bought.
 */
#include "ui/wardrobe/WardrobeMenu.h"

#include "core/app/AudioPlayer.h"
#include "core/app/Blackboard.h"
#include "core/framework/RunningText.h"
#include "ui/wardrobe/TooltipView.h"
#include "ui/wardrobe/UnderpantsSelectionView.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(WardrobeView);
REGISTER_COMPONENT(WardrobeMenu);

void WardrobeView::Describe(Fields& fields) {
    fields.Add(NAMED(upgradeDesc));
}

void WardrobeView::ShowDescription(const UnderpantsModifier& modifier) {
    Show("Dynamic/" + NameOf(modifier.underpantsAttr()) + "_desc");
}

void WardrobeView::Show(const std::string& term) {
    upgradeDesc->SetTerm(term);
    upgradeDesc->object->Require<RunningText>().Run();
}

void WardrobeMenu::Describe(Fields& fields) {
    fields.Add(NAMED(wardrobeView, upgradeView, selectionView, tooltipView));
}

void WardrobeMenu::OnEnable() {
    Initialize(Blackboard::underpants());
}

void WardrobeMenu::Initialize(std::vector<Underpants>& pairs) {
    underpants = &pairs;
    // Both fields must be set before InitializeView, which reads them through activeUdp.
    activeIndex = Blackboard::UnderpantsCollection().activeIdx.Value();
    InitializeView();

    // Subscribed anew at each enabling; if these outlasted a disabling, one click would be handled
    // twice.
    whileEnabled += upgradeView->OnUpgradeClicked().Subscribe([this](int row) { OnUpgradeClicked(row); });
    whileEnabled += upgradeView->OnInfoClicked().Subscribe([this](int row) { OnInfoClicked(row); });
    whileEnabled += upgradeView->OnUnderpantPurchase().Subscribe([this] { OnUnderpantPurchased(); });
    whileEnabled += selectionView->selection.Subscribe([this](int index) { OnSelectionChanged(index); });
}

void WardrobeMenu::InitializeView() {
    upgradeView->ChangeView(activeUdp());
    selectionView->Initialize(*underpants);
}

void WardrobeMenu::OnInfoClicked(int row) {
    tooltipView->EnableTooltip(row);
}

void WardrobeMenu::OnUpgradeClicked(int row) {
    auto& modifier = activeUdp().modifiers.at(row);
    if (!modifier.IsPurchasable()) return;
    // Paid before the level rises, since the price goes with the level.
    Blackboard::Inventory().Spend(Currency::Coins, modifier.UpgradePrice());
    modifier.IncrementLevel();
    AudioPlayer::Instance().PlaySFX(SfxGame::coin_single);
}

void WardrobeMenu::OnSelectionChanged(int index) {
    // Comes first, because activeUdp below must already give the newly selected pair.
    activeIndex = index;
    if (activeUdp().isBought.Value()) Blackboard::UnderpantsCollection().activeIdx.Set(index);
    upgradeView->ChangeView(activeUdp());
}

void WardrobeMenu::OnUnderpantPurchased() {
    auto& pair = activeUdp();
    if (pair.isBought.Value() || !pair.IsPurchasable()) return;
    Blackboard::UnderpantsCollection().activeIdx.Set(activeIndex);
    pair.isBought.Set(true);
    Blackboard::Inventory().Spend(Currency::Coins, pair.price());
    // ChangeView reads isBought once and does not follow it, so it has to be called again after
    // the change to replace the price with the attribute rows.
    upgradeView->ChangeView(pair);
}

}  // namespace Orrikel::Vrom::UI
