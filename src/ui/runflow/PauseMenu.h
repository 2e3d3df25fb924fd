// Over a paused run: the switches for music and sounds, and the ways back to the run and out of it.
#pragma once

#include "core/framework/Menu.h"
#include "ui/common/ToggleButton.h"

namespace Orrikel::Vrom::UI {

class PauseView : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<ToggleButton> bgm;
    Ref<ToggleButton> sfx;
    Ref<Button> homeButton;
    Ref<Button> resumeButton;
};

class PauseMenu : public MenuSystem::Menu<PauseMenu> {
public:
    /// One of the two runs, just before the menu closes.
    static void Open(std::function<void()> onClose, std::function<void()> onQuit);

    void Describe(Fields& fields) override;
    void OnBackPressed() override { Leave(closeCallback); }

private:
    void OnEnable() override;

    static void Leave(const std::function<void()>& callback);

    Ref<PauseView> view;
    std::function<void()> closeCallback;
    std::function<void()> quitCallback;
};

}  // namespace Orrikel::Vrom::UI
