// Tweens change a value over time. One plays from the moment it is made, whether or not its handle is kept, reads its
// starting value when it first moves, and dies with its target.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Object.h"
#include "engine/time/Ease.h"

namespace Engine {

enum class Loop { Restart, Yoyo };

/// A handle. An empty one, or one whose tween has ended, ignores every call.
class Tween {
public:
    static constexpr int Forever = -1;
    static constexpr Ease DefaultEase = Ease::outQuad;

    Tween() = default;
    /// The general form: `begin` runs once, before the first move, and returns what applies the eased progress.
    Tween(Tracked& target, float duration, std::function<std::function<void(float)>()> begin);

    Tween SetEase(Ease ease) const;
    /// Instead of an ease: goes straight to the end and back again, `count` legs in all.
    Tween SetFlashes(int count) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween SetId(std::string id) const;
    /// Runs on real time, not on engine time.
    Tween OnRealTime(bool isRealTime = true) const;
    Tween SetTimeScale(float scale) const;
    /// Runs before every update, also at time scale 0. Replaces an earlier callback.
    Tween OnUpdate(std::function<void(const Tween&)> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// For a Sequence: plays `tween` after everything added so far, or together with the last one appended.
    Tween Append(const Tween& tween) const;
    Tween Join(const Tween& tween) const;

    bool IsActive() const;
    /// With `complete`, it first jumps to its end state and runs its completion callback.
    void Kill(bool complete = false) const;

    /// Moves all tweens on by one frame; for the Runtime.
    static void UpdateAll();

    struct State;

private:
    friend struct State;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state;
};

/// An empty sequence, to be filled with Append and Join. Its tweens keep their own time scales.
Tween Sequence(Tracked& target);

Tween TweenFloat(Tracked& target, std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// `member` must live as long as `target` does.
Tween TweenFloat(Tracked& target, float& member, float to, float duration);

Tween TweenScale(Object& object, Vec2 to, float duration);
Tween TweenScale(Object& object, float to, float duration);
/// These two move Object::position, which for a widget is its anchored position.
Tween TweenX(Object& object, float to, float duration);
Tween TweenY(Object& object, float to, float duration);
Tween TweenWorldX(Object& object, float to, float duration);
Tween TweenWorldY(Object& object, float to, float duration);

struct Shake {
    float duration = 0;
    float strength = 0;     ///< Units or degrees.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the last one.
};

/// Shakes add up, and leave the object where it was when they complete.
Tween ShakePosition(Object& object, Shake shake);
Tween ShakeRotation(Object& object, Shake shake);

void KillTweens(const Tracked& target, bool complete = false);
void KillTweens(std::string_view id, bool complete = false);

}  // namespace Engine
