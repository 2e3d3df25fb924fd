// After a run in which the carrier was caught: his box, for a video.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom::UI {

class LootboxOfferView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Object> panel;
};

class LootboxOfferMenu : public MenuSystem::Menu<LootboxOfferMenu> {
public:
    /// `callback` runs when the offer closes: once it is declined, or its box has been seen.
    static void Open(std::function<void()> callback);

    void Describe(Fields& fields) override;
    void OnBackPressed() override;

private:
    void OnEnable() override;

    Ref<LootboxOfferView> view;
    std::function<void()> closeCallback;
};

}  // namespace Orrikel::Vrom::UI
