// The main menu's own widgets: the castle's progress, the tabs and the two buttons.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class MainMenuTabItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetInteractable(bool isInteractable);

private:
    Ref<Button> button;
    Ref<Object> lockSprite;
};

class MainMenuView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Locks them all: there is nothing behind them yet.
    void InitizializeTabs();
    void InitializeProgress();
    /// Another way to show the progress, unused for now: a bar with a marker on each wall that has been reached.
    void InitializeProgressBar();

    Ref<Button> playButton;
    Ref<Button> feedbackButton;
    Ref<Object> paperProgress;

private:
    std::vector<Ref<MainMenuTabItemView>> tabItems;
    Ref<Text> castleName;
    Ref<Text> distance;
    Ref<Text> bossHP;
    Ref<Slider> progressBar;
    Ref<Object> markerParent;
    Template markerTemplate;
};

}  // namespace Orrikel::Vrom::UI
