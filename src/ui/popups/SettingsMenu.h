// The switches for music and sound effects, and the version.
#pragma once

#include "core/framework/Menu.h"
#include "core/progression/Settings.h"
#include "engine/widgets/Text.h"
#include "ui/common/ToggleButton.h"

namespace Orrikel::Vrom::UI {

class SettingsView : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(Settings& settings);
    Observable<>& OnClosed() { return onClosed; }

    Ref<ToggleButton> bgm;
    Ref<ToggleButton> sfx;

private:
    void OnCreated() override;

    Ref<Button> closeButton;
    Ref<Text> gameVersion;
    Subject<> onClosed;
};

class SettingsMenu : public MenuSystem::Menu<SettingsMenu> {
public:
    void Describe(Fields& fields) override;

    /// Binds the switches to `settings` until the popup is disabled.
    void Initialize(Settings& settings);

private:
    void OnEnable() override;

    Ref<SettingsView> view;
};

}  // namespace Orrikel::Vrom::UI
