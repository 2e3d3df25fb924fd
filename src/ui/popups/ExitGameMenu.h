// Asks before the game quits.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"

namespace Orrikel::Vrom::UI {

// Holds the two buttons and no behaviour; they are public because the menu subscribes to them
// itself.
class ExitGameView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> exitButton;
    Ref<Button> continueButton;
};

class ExitGameMenu : public MenuSystem::Menu<ExitGameMenu> {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    // Must be set before OnEnable, which reads both buttons through it.
    Ref<ExitGameView> view;
};

}  // namespace Orrikel::Vrom::UI
