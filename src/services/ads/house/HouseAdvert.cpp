/*
 * Counts real time up to the advert's length, then closes and reports whether all of it was
 * watched.
 */
#include "services/ads/house/HouseAdvert.h"

#include "engine/time/Time.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel {

REGISTER_COMPONENT(HouseAdvert);

void HouseAdvert::Describe(Fields& fields) {
    fields.Add(NAMED(closeButton, countdown, progress));
}

void HouseAdvert::Play(float seconds, std::function<void(bool)> closedCallback) {
    // At least one second, so ShowTimeLeft never divides by zero.
    length = std::max(seconds, 1.0f);
    onClosed = std::move(closedCallback);
    whileEnabled += closeButton->onClick.Subscribe([this] { Close(); });
    ShowTimeLeft();
}

void HouseAdvert::OnFrame() {
    // Nothing is counted before Play has set the callback.
    if (isPaused || !onClosed) return;
    watched += Time::RealDelta();
    if (watched >= length) return Close();
    ShowTimeLeft();
}

void HouseAdvert::ShowTimeLeft() {
    // Rounded up: with 4.3 of 5 seconds watched it shows 1.
    countdown->SetText(std::to_string(int(std::ceil(length - watched))));
    progress->SetValue(watched / length);
}

void HouseAdvert::Close() {
    object->Destroy();
    onClosed(watched >= length);
}

}  // namespace Orrikel
