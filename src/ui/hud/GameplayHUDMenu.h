// The display that covers a run from the launch to the result. Its being shown starts the launcher.
#pragma once

#include "core/framework/Menu.h"
#include "engine/time/Clock.h"

namespace Orrikel::Vrom::UI {

class BoosterView;
class FlashView;
class GameplayHUDView;
class GameplayProgressView;
class JumpChargeView;
class LauncherBarView;
class ToastView;

class GameplayHUDMenu : public MenuSystem::Menu<GameplayHUDMenu> {
public:
    void Describe(Fields& fields) override;

    /// Plays the end-of-run reveal and then calls `callback`; at once when the progress bar is no longer shown.
    void InitiateResultSequence(std::function<void()> callback);
    void OnBackPressed() override;

    Ref<JumpChargeView> jumpChargeView;
    Ref<LauncherBarView> barView;

private:
    void OnEnable() override;

    void Construct();
    void Initialize();
    void ShowResult();

    Ref<FlashView> flashView;
    Ref<GameplayHUDView> hudView;
    Ref<BoosterView> boosterView;
    Ref<GameplayProgressView> progressView;
    Ref<ToastView> toastView;
    Ref<Timeline> timeline;  ///< What the views' tweens slow down and stop with.
    std::function<void()> showResultCallback;
};

}  // namespace Orrikel::Vrom::UI
