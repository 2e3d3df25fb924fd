/*
 * Switches the airdrop panel between its ready and waiting looks and runs a one-second countdown
 * while waiting. Initialize stores the giver that the other methods rely on. The timer is set up
 * again after an airdrop is opened and whenever focus returns.
 */
#include "ui/mainmenu/AirdropView.h"

#include "core/app/Blackboard.h"
#include "core/app/GlobalConstants.h"

namespace Orrikel::Vrom::UI {

using namespace std::chrono_literals;

REGISTER_COMPONENT(AirdropView);

void AirdropView::Describe(Fields& fields) {
    fields.Add(NAMED(panelParent, airdropTime, openAirdropButton, viewReady, viewNotReady, airdropTimeSlider));
}

void AirdropView::Initialize(LootboxGiver& giver) {
    lootboxGiver = &giver;
    InitializeAirdropButton();
    whileEnabled += giver.OnAirdropOpen().Subscribe([this] { InitializeTimer(); });
    InitializeTimer();
}

void AirdropView::OnFocus(bool hasFocus) {
    // Focus can change before Initialize has supplied the giver.
    if (!lootboxGiver) return;
    // The countdown counts by itself, so it is stopped here and read afresh from the giver on
    // return.
    if (!hasFocus) return ticking.Dispose();
    InitializeTimer();
    InitializeAirdropButton();
}

void AirdropView::InitializeAirdropButton() {
    if (!Blackboard::Unlockables().HasFeature(GameFeature::Airdrop)) return DisableAccess();
    SetReadyView(lootboxGiver->IsAirdropReady());
}

void AirdropView::DisableAccess() {
    // Shows the ready look on a button that can't be pressed. SetReadyView enables the button, so
    // disabling it has to follow.
    SetReadyView(true);
    openAirdropButton->SetInteractable(false);
}

void AirdropView::SetReadyView(bool isReady) {
    openAirdropButton->SetInteractable(isReady);
    viewReady->SetActive(isReady);
    viewNotReady->SetActive(!isReady);
}

void AirdropView::InitializeTimer() {
    using namespace GlobalConstants::Lootbox;
    ticking.Dispose();
    lootboxGiver->CountDatesAheadAsNow();
    if (lootboxGiver->IsAirdropReady()) return;

    const bool isTutorial = lootboxGiver->isUseTutorialAirdropTime();
    // The whole cooldown and the time left must come from the same kind of airdrop, or the
    // slider's fraction would be wrong.
    configTime = isTutorial ? Ticks(TutorialAirdropCooldown) : Ticks(AirdropCooldown);
    countdownTime = isTutorial ? lootboxGiver->TutorialAirdropTimeLeft() : lootboxGiver->AirdropTimeLeft();
    ticking = Interval(1, [this] { OnTick(); });
    // Follows the assignment of ticking, because OnTick may dispose of it.
    OnTick();
}

void AirdropView::OnTick() {
    lootboxGiver->CountDatesAheadAsNow();
    const bool isReady = lootboxGiver->IsAirdropReady();
    SetReadyView(isReady);
    // 3725 seconds left read 01:02:05.
    airdropTime->SetText(
        fmt::format("{:02}:{:02}:{:02}", countdownTime / 1h % 24, countdownTime / 1min % 60, countdownTime / 1s % 60));
    countdownTime = std::max<Ticks>(countdownTime - 1s, 0s);
    airdropTimeSlider->SetValue(float(countdownTime.count()) / float(configTime.count()));
    // The giver's answer ends the ticking, not the countdown, which merely rests at zero.
    if (isReady) ticking.Dispose();
}

}  // namespace Orrikel::Vrom::UI
