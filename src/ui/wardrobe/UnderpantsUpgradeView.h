// What the wardrobe shows of one pair: its attributes if it is bought, otherwise its price or its lock.
// The models that these views follow outlive every scene.
#pragma once

#include "core/progression/Underpants.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

/// One attribute's row.
class UnderpantsUpgradeItemView : public Component {
public:
    void Describe(Fields& fields) override;
    /// Follows that attribute until disabled, or given another.
    void Initialize(UnderpantsModifier& shown);

    Ref<Button> upgradeButton;
    Ref<Button> infoButton;
    Ref<Toggle> selectedToggle;

private:
    void InitializeView();
    void OnLevelChanged(int lv);
    void UpdateUpgradeButton();

    Ref<Text> upgradeName;
    Ref<Text> level;
    Ref<Text> price;
    Ref<Slider> progress;
    Ref<Object> maxBanner;

    const UnderpantsModifier* modifier = nullptr;
};

/// The panel of a pair that is not bought.
class UnderpantsStatusView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the price, and follows the coins until disabled or given another pair.
    void Initialize(const Underpants& underpants);
    void SetStatusView(bool isUnlocked);

    Ref<Button> purchase;

private:
    Ref<Object> locked;
    Ref<Text> price;
};

class UnderpantsUpgradeView : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeView(Underpants& underpants);

    // The first two carry the row.
    Observable<int>& OnUpgradeClicked() { return onUpgradeClicked; }
    Observable<int>& OnInfoClicked() { return onInfoClicked; }
    Observable<>& OnUnderpantPurchase() { return unlockView->purchase->onClick; }

    std::vector<Ref<UnderpantsUpgradeItemView>> items;  ///< In attribute order.

private:
    void OnCreated() override;

    Ref<Object> upgradeView;
    Ref<UnderpantsStatusView> unlockView;
    Subject<int> onUpgradeClicked;
    Subject<int> onInfoClicked;
};

}  // namespace Orrikel::Vrom::UI
