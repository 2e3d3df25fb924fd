#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Button.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Orrikel {

/// The game's own advert, above every menu. It runs on real time, and closes at its end or by its button.
class HouseAdvert : public Component {
public:
    void Describe(Fields& fields) override;

    /// `onClosed` is told whether it ran to its end.
    void Play(float seconds, std::function<void(bool)> onClosed);
    /// Holds the countdown, so that an advert that nobody watches earns nothing.
    void SetPaused(bool paused) { isPaused = paused; }

private:
    void OnFrame() override;
    void ShowTimeLeft();
    void Close();

    Ref<Button> closeButton;
    Ref<Text> countdown;
    Ref<Slider> progress;

    std::function<void(bool)> onClosed;
    float length = 0;  ///< Seconds.
    float watched = 0;
    bool isPaused = false;
};

}  // namespace Orrikel
