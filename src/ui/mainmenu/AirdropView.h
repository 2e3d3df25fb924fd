// The main menu's airdrop: a button while one is ready, and a countdown to the next while none is.
#pragma once

#include "core/progression/LootboxGiver.h"
#include "engine/time/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom::UI {

class AirdropView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Follows the giver, which outlives every scene, until disabled.
    void Initialize(LootboxGiver& giver);

    Ref<Object> panelParent;  ///< Covers the screen; the button is anchored to its bottom left.
    Ref<Button> openAirdropButton;

private:
    void OnDisable() override { ticking.Dispose(); }
    void OnFocus(bool hasFocus) override;

    void InitializeAirdropButton();
    void DisableAccess();
    void SetReadyView(bool isReady);
    void InitializeTimer();
    void OnTick();

    Ref<Text> airdropTime;
    Ref<Object> viewReady;
    Ref<Object> viewNotReady;
    Ref<Slider> airdropTimeSlider;

    LootboxGiver* lootboxGiver = nullptr;
    Subscription ticking;
    Ticks countdownTime{};  ///< Read from the giver when the countdown starts; from there it counts by itself.
    Ticks configTime{};     ///< The whole cooldown.
};

}  // namespace Orrikel::Vrom::UI
