// What the core and the screens ask of the layers above them. Each is implemented by a component up there.
#pragma once

#include <functional>

#include "core/framework/Orrikel.h"
#include "engine/scene/World.h"

namespace Orrikel::Vrom {

/// Takes over from the application object once the core has started.
class IStartupScreens {
public:
    virtual void Initialize() = 0;

protected:
    ~IStartupScreens() = default;
};

/// Rewarded videos.
class IAdsGate {
public:
    /// Null in a game without one.
    static IAdsGate* Find() { return World::Find<IAdsGate>(); }
    /// Whether there is a gate and it has a video.
    static bool HasVideo() {
        auto* gate = Find();
        return gate && gate->IsVideoAdsAvailable();
    }

    /// Shows a video, and calls `reward` if it is watched to its end.
    static void RewardWith(std::function<void()> reward) {
        auto* gate = Find();
        if (!gate) return;
        gate->ShowVideoAds([reward = std::move(reward)](bool isEarned) {
            if (isEarned) reward();
        });
    }

    virtual bool IsVideoAdsAvailable() = 0;
    /// `callback` is told whether the reward was earned.
    virtual void ShowVideoAds(std::function<void(bool)> callback) = 0;

protected:
    ~IAdsGate() = default;
};

/// The publisher's consent dialog.
class IConsentGate {
public:
    /// Null in a game without one.
    static IConsentGate* Find() { return World::Find<IConsentGate>(); }

    /// Calls back once the player has consented, possibly on another thread. Declining quits the game.
    virtual void ShowConsent(std::function<void()> callback) = 0;

protected:
    ~IConsentGate() = default;
};

}  // namespace Orrikel::Vrom
