// A word to a first-time player before the title lets him in, or the news that an update has wiped his save.
#pragma once

#include "core/framework/Menu.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class DisclaimerView : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(bool isDataWiped);

    Ref<Button> continueButton;

private:
    Ref<Object> panel;
    Ref<Text> content;
};

class DisclaimerMenu : public MenuSystem::Menu<DisclaimerMenu> {
public:
    /// `callback` runs when the player continues.
    static void Open(std::function<void()> callback, bool isDataWiped);

    void Describe(Fields& fields) override;
    void OnBackPressed() override;

private:
    void Initialize(bool isDataWiped);

    Ref<DisclaimerView> view;
    std::function<void()> callback;
};

}  // namespace Orrikel::Vrom::UI
