// The studio's logo. It ends on a white screen, which stays until the player has consented and then fades away.
#pragma once

#include <atomic>

#include "core/framework/AnimationEventListener.h"
#include "core/framework/Menu.h"
#include "engine/animation/Animator.h"

namespace Orrikel::Vrom::UI {

class SplashScreenView : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize() { clip = &eventListener->object->Require<Animator>(); }
    void FadeOut() { clip->Play("orrikelFadeOut"); }

    Ref<AnimationEventListener> eventListener;

private:
    Ref<Animator> clip;
};

class SplashScreenMenu : public MenuSystem::Menu<SplashScreenMenu> {
public:
    /// `callback` runs when the splash hands over, after the start-game event.
    static void Open(std::function<void()> callback);

    void Describe(Fields& fields) override;
    void OnBackPressed() override {}

private:
    void OnEnable() override;
    void OnFrame() override;

    void AskForConsent();
    void ChangeToTitleScreen();

    Ref<SplashScreenView> view;
    std::function<void()> completeCallback;
    std::shared_ptr<std::atomic<bool>> consentApproved = std::make_shared<std::atomic<bool>>(false);
    /// Shares the flag, because the consent library calls it from its own thread, even after the splash is gone.
    const std::function<void()> OnConsentApproved = [approved = consentApproved] { *approved = true; };
};

}  // namespace Orrikel::Vrom::UI
