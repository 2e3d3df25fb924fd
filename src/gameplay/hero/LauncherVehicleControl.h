#pragma once

#include "engine/time/Tween.h"
#include "gameplay/hero/Vehicle.h"

namespace Orrikel::Vrom {

class GroundChecker;

/// The launch zones, weakest first. The names are also those of the launcher's poses and sounds.
NAMED_ENUM(LauncherType, ready_00, ready_01, ready_02, ready_03)

struct LauncherConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(type, duration, multiplier)); }

    LauncherType type = LauncherType::ready_00;
    float duration = 0;    ///< The zone's length on the sweep. The sweep turns in the middle of the last zone.
    float multiplier = 1;  ///< Of the throw power.
};

struct PerfectLaunchConfig {
    void Describe(Fields& fields) { fields.Add(NAMED(multiplier)); }

    float multiplier = 1;
};

/// Sweeps up and down through the launch zones, and throws the hero with the power of the one he is stopped in.
class LauncherVehicleControl : public VehicleControl {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    /// Starts the endless sweep, on the gameplay clock.
    void TweenTimer();
    /// Sets `index` to the zone that this progress lies in.
    void CheckSegment(float progress);
    void Launch();

    const LauncherConfig& CurrentConfig() const { return config[index.Value()]; }
    bool IsMaxNormalLaunch() const { return index.Value() == 2; }
    bool IsCriticalLaunch() const { return index.Value() == 3; }
    /// Whether the run began with a perfect-launch booster.
    bool boosterAvailable() const;

    std::array<LauncherConfig, 4> config;
    ReactiveProperty<int> index;
    ReactiveProperty<float> launchingProgress;  ///< From 0 to `launchDuration`.
    float launchDuration = 0;                   ///< Seconds that one way of the sweep takes.
    bool isPerfectLaunch = false;
    Tween tween;

private:
    float launchSpeedY = 0;
    PerfectLaunchConfig boosterConfig;
    Ref<GroundChecker> groundChecker;
};

}  // namespace Orrikel::Vrom
