// The bar above the main menu: what the player owns, and the way to the settings. It is no menu of the stack.
#pragma once

#include "core/progression/Inventory.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class CurrencyView : public Component {
public:
    void Describe(Fields& fields) override;
    /// Follows the inventory until disabled, or given another.
    void Initialize(Inventory& inventory);

private:
    Ref<Text> coins;
    Ref<Text> gems;
};

class TopUIView : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Inventory& inventory);

    Ref<Button> settingsButton;

private:
    Ref<CurrencyView> currency;
    std::vector<Ref<Text>> boosterAmounts;  ///< By BoosterType.
};

class TopUIMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Inventory& inventory);

private:
    Ref<TopUIView> view;
};

}  // namespace Orrikel::Vrom::UI
