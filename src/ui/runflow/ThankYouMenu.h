// Shown when the last castle's boss has fallen.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom::UI {

class ThankYouView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> continueButton;
    Ref<Object> myTransform;  ///< The panel, which slides in.
};

class ThankYouMenu : public MenuSystem::Menu<ThankYouMenu> {
public:
    /// `callback` runs just before the menu closes.
    static void Open(std::function<void()> callback) { Menu::Open().closeCallback = std::move(callback); }

    void Describe(Fields& fields) override;
    void OnBackPressed() override;

private:
    void OnEnable() override;

    Ref<ThankYouView> view;
    std::function<void()> closeCallback;
};

}  // namespace Orrikel::Vrom::UI
