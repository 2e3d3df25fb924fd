/*
 * Shows the coins and the boss's health as they change, and switches the groups of the display on
 * game events. `Construct` must come before `Initialize`, which subscribes to the tracker stored
 * there. The subscriptions are kept in `whileEnabled`, so each enabling needs a new `Initialize`.
 */
#include "ui/hud/GameplayHUDView.h"

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "engine/localization/NumberFormat.h"
#include "gameplay/run/GameplayInstaller.h"
#include "gameplay/run/GameplayTracker.h"
#include "ui/hud/PickUpFlight.h"
#include "ui/hud/SpeedometerView.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(GameplayHUDView);

void GameplayHUDView::Describe(Fields& fields) {
    fields.Add(NAMED(coins, bossHPProgress, bossHPParent, progressParent, pause, normalHUD, beyondTheWallHUD));
    fields.Add(NAMED(speedometer, lootboxSprite));
}

void GameplayHUDView::Construct(GameplayEntityInstaller& installer, Ref<Timeline> clock) {
    tracker = installer.gameplayTracker;
    timeline = clock;
    speedometer->Construct(*installer.player, clock);
}

void GameplayHUDView::Initialize() {
    // The sprite belongs to the loot box flight alone, so it starts hidden.
    lootboxSprite->SetActive(false);
    speedometer->Initialize();
    whileEnabled += tracker->coins.Subscribe([this](float total) { coins->SetText(NumberFormat::General(total)); });
    // The handler ignores the value it is given, since the share also needs the castle's full
    // health.
    whileEnabled += Blackboard::GameplayProgress().bossHealth.Subscribe(
        [this](float) { bossHPProgress->SetValue(SliderHPProgress()); });
    SubscribeEvents();
}

void GameplayHUDView::SubscribeEvents() {
    whileEnabled += GameEvents::onDisablePauseE.Subscribe([this] { DisablePause(); });
    whileEnabled += GameEvents::onEnablePauseE.Subscribe([this] { EnablePause(); });
    whileEnabled += GameEvents::onPlayerBeyondTheWallE.Subscribe([this] { OnPlayerBeyondTheWall(); });
    whileEnabled += GameEvents::onResultE.Subscribe([this] { OnResult(); });
    whileEnabled += GameEvents::onHitLootboxE.Subscribe([this] { OnHitLootbox(); });
}

void GameplayHUDView::DisablePause() {
    pause->object->SetActive(false);
}

void GameplayHUDView::EnablePause() {
    pause->object->SetActive(true);
}

float GameplayHUDView::SliderHPProgress() {
    const auto& progress = Blackboard::GameplayProgress();
    // With 30 health left of 120 the slider stands at 0.25. The active castle's full health must
    // not be zero.
    return progress.bossHealth.Value() / progress.ActiveCastle().BossHp();
}

// Swaps the gauges and the progress group for the group used beyond the wall; nothing here swaps
// them back.
void GameplayHUDView::OnPlayerBeyondTheWall() {
    normalHUD->SetActive(false);
    progressParent->SetActive(false);
    beyondTheWallHUD->SetActive(true);
}

void GameplayHUDView::OnResult() {
    // Both groups count from the left end of a rail that is wider than any screen.
    constexpr float OffScreenX = -432;
    // The gauges vanish at once, while the progress and boss groups stay active and slide out to
    // the left over 0.3 seconds.
    normalHUD->SetActive(false);
    TweenX(*progressParent, OffScreenX, 0.3f);
    TweenX(*bossHPParent, OffScreenX, 0.3f);
}

void GameplayHUDView::OnHitLootbox() {
    // The flight gets the coin counter as its second object, and the run's timeline to keep time
    // by.
    PickUpFlight{Ease::inBack, Ease::outQuad}.Play(*lootboxSprite, *coins->object, timeline);
}

}  // namespace Orrikel::Vrom::UI
