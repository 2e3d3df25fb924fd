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
    if (!lootboxGiver) return;
    if (!hasFocus) return ticking.Dispose();
    InitializeTimer();
    InitializeAirdropButton();
}

void AirdropView::InitializeAirdropButton() {
    if (!Blackboard::Unlockables().HasFeature(GameFeature::Airdrop)) return DisableAccess();
    SetReadyView(lootboxGiver->IsAirdropReady());
}

void AirdropView::DisableAccess() {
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
    if (lootboxGiver->IsAirdropReady()) return;

    configTime = lootboxGiver->isUseTutorialAirdropTime() ? Ticks(TutorialAirdropCooldown) : Ticks(AirdropCooldown);
    ticking = Interval(1, [this] { OnTick(); });
    OnTick();
}

void AirdropView::OnTick() {
    const bool isReady = lootboxGiver->IsAirdropReady();
    SetReadyView(isReady);
    const bool isTutorial = lootboxGiver->isUseTutorialAirdropTime();
    // Read from the giver at every tick, so that the countdown follows the clock.
    const Ticks left = isTutorial ? lootboxGiver->TutorialAirdropTimeLeft() : lootboxGiver->AirdropTimeLeft();
    const Ticks shown = std::max<Ticks>(std::chrono::ceil<std::chrono::seconds>(left), 0s);
    airdropTime->SetText(fmt::format("{:02}:{:02}:{:02}", shown / 1h % 24, shown / 1min % 60, shown / 1s % 60));
    airdropTimeSlider->SetValue(float(std::max<Ticks>(shown - 1s, 0s).count()) / float(configTime.count()));
    if (isReady) ticking.Dispose();
}

}  // namespace Orrikel::Vrom::UI
