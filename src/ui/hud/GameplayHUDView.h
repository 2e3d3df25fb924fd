// The display's frame: the coins, the boss's health, the pause button, and which groups are shown when.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/time/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"

namespace Orrikel::Vrom {
class GameplayEntityInstaller;
class GameplayTracker;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class SpeedometerView;

class GameplayHUDView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(GameplayEntityInstaller& installer, Ref<Timeline> clock);
    void Initialize();

    /// The share of his health that the boss has left.
    static float SliderHPProgress();

    Ref<Button> pause;
    Ref<Object> normalHUD;  ///< The gauges, which go at the last wall or the end of the run.

private:
    void SubscribeEvents();
    void DisablePause();
    void EnablePause();
    void OnPlayerBeyondTheWall();
    void OnResult();
    void OnHitLootbox();

    Ref<Text> coins;
    Ref<Slider> bossHPProgress;
    Ref<Object> bossHPParent;
    Ref<Object> progressParent;
    Ref<Object> beyondTheWallHUD;
    Ref<SpeedometerView> speedometer;
    Ref<Object> lootboxSprite;

    Ref<GameplayTracker> tracker;
    Ref<Timeline> timeline;
};

}  // namespace Orrikel::Vrom::UI
