/*
 * Wires the views of the display to the current run each time the menu is enabled, and leads from
 * the run to its result. `Construct` hands every view that needs them the run's objects, and
 * `Initialize` then starts the views, so the two must keep that order. At the end of a run a
 * stored callback waits until the progress view reports that its reveal is over.
 */
#include "ui/hud/GameplayHUDMenu.h"

#include "core/app/GameEvents.h"
#include "engine/scene/World.h"
#include "gameplay/hero/Player.h"
#include "gameplay/hero/VehicleController.h"
#include "gameplay/run/GameplayInstaller.h"
#include "gameplay/run/GameplayTracker.h"
#include "ui/hud/BoosterView.h"
#include "ui/hud/FlashView.h"
#include "ui/hud/GameplayHUDView.h"
#include "ui/hud/GameplayProgressView.h"
#include "ui/hud/JumpChargeView.h"
#include "ui/hud/LauncherBarView.h"
#include "ui/hud/ToastView.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(GameplayHUDMenu);

void GameplayHUDMenu::Describe(Fields& fields) {
    Menu::Describe(fields);
    fields.Add(NAMED(flashView, hudView, jumpChargeView, boosterView, progressView, barView, toastView, timeline));
}

void GameplayHUDMenu::OnEnable() {
    Construct();
    Initialize();
}

void GameplayHUDMenu::Construct() {
    // The installer must already be in the scene with its player and tracker set, as they are
    // dereferenced right here.
    const Ref<GameplayEntityInstaller> installer = World::Find<GameplayEntityInstaller>();
    auto& player = *installer->player;
    flashView->Construct(*player.vehicleController, *installer->gameplayTracker, timeline);
    hudView->Construct(*installer, timeline);
    jumpChargeView->Construct(player, timeline);
    progressView->Construct(*installer);
    barView->Construct(player, timeline);
    toastView->Construct(*player.vehicleController, *installer->gameplayTracker);
}

void GameplayHUDMenu::Initialize() {
    flashView->Initialize();
    hudView->Initialize();
    // The cells come before the streams, because the streams' handlers fill only cells that exist.
    jumpChargeView->InitializeItems();
    jumpChargeView->SubscribeStreams();
    boosterView->CheckBoosterAvailability();
    progressView->Initialize();
    barView->Initialize();
    toastView->SubscribeStreams();
    whileEnabled += hudView->pause->onClick.Subscribe(GameEvents::OnPaused);
    whileEnabled += progressView->OnProgressAnimationSequenceEnd().Subscribe([this] { ShowResult(); });
}

void GameplayHUDMenu::InitiateResultSequence(std::function<void()> callback) {
    showResultCallback = std::move(callback);
    // Without an active progress view there is no reveal whose end could call `ShowResult`, so the
    // result follows directly.
    if (!progressView->object->IsActive()) return ShowResult();
    progressView->DisplayDistance();
    hudView->normalHUD->SetActive(false);
}

void GameplayHUDMenu::ShowResult() {
    // Empties the member before the call, so the callback runs once at most and may itself store a
    // new one; with none stored, nothing happens.
    if (const auto callback = std::exchange(showResultCallback, {})) callback();
}

void GameplayHUDMenu::OnBackPressed() {
    GameEvents::OnPaused();
}

}  // namespace Orrikel::Vrom::UI
