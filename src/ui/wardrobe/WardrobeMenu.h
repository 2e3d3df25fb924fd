// The main menu's panel for choosing, buying and upgrading underpants. It is no menu of the stack.
#pragma once

#include "ui/wardrobe/UnderpantsUpgradeView.h"

namespace Orrikel::Vrom::UI {

class TooltipView;
class UnderpantsSelectionView;

/// A line that types itself out; unused for now.
class WardrobeView : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowDefault() { Show(defaultTerm); }
    void ShowDescription(const UnderpantsModifier& modifier);

private:
    void OnCreated() override { defaultTerm = upgradeDesc->Term(); }
    void Show(const std::string& term);

    Ref<Text> upgradeDesc;
    std::string defaultTerm;
};

class WardrobeMenu : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<WardrobeView> wardrobeView;
    Ref<UnderpantsUpgradeView> upgradeView;

private:
    void OnEnable() override;

    /// The list outlives every scene.
    void Initialize(std::vector<Underpants>& pairs);
    void InitializeView();
    Underpants& activeUdp() const { return underpants->at(activeIndex); }
    void OnInfoClicked(int row);
    void OnUpgradeClicked(int row);
    void OnSelectionChanged(int index);
    void OnUnderpantPurchased();

    Ref<UnderpantsSelectionView> selectionView;
    Ref<TooltipView> tooltipView;

    std::vector<Underpants>* underpants = nullptr;
    int activeIndex = 0;  ///< The pair on show, which is the equipped one only if it is bought.
};

}  // namespace Orrikel::Vrom::UI
