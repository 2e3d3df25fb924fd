// The title. It loads the first real scene behind its bar, and lets that scene in at a tap.
#pragma once

#include "core/framework/Menu.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class TitleScreenView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows `progress` out of `fraction`.
    void UpdateProgress(float progress, float fraction);
    /// Swaps the bar for the blinking prompt.
    void ActivatePrompt();

    Ref<Button> clickableArea;

private:
    void OnCreated() override;
    void ShowPrompt(bool isShown);

    Ref<Slider> progressSlider;
    Ref<Text> progressText;
    Ref<Text> tapToNext;
};

class TitleScreenMenu : public MenuSystem::Menu<TitleScreenMenu> {
public:
    void Describe(Fields& fields) override;
    void OnBackPressed() override {}

    void Load();

private:
    void OnFrame() override;

    Routine FollowLoad();
    void OnProgressFull();
    void OnDisclaimerConfirm() { OnLoadingComplete(); }
    void OnLoadingComplete();

    Ref<TitleScreenView> view;
    float realProgressLimit = 0.3f;  ///< The real load's share of the bar; afterwards, how full the bar is.
    float fakeLoadingTime = 2;       ///< Seconds that the rest of the bar takes.

    std::shared_ptr<const SceneLoad> asyncOp;
    bool isActivated = false;  ///< The real load is over.
};

}  // namespace Orrikel::Vrom::UI
