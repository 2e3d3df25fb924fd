/*
 * Plays tweens, which move a value over time, and sequences, which play tweens step by step. The
 * global list owns each new State, and a Tween is a weak handle to it that the setters change.
 * UpdateAll advances the list once per call; tweens that have joined a sequence are dropped from
 * the list, owned by the sequence's steps and advanced by it. Each tween ends through Finish or
 * with its target, and is removed after the pass, not during it.
 */
#include "engine/time/Tween.h"

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/time/Time.h"

namespace Engine {

struct Tween::State : std::enable_shared_from_this<State> {
    using List = std::vector<std::shared_ptr<State>>;

    bool IsAlive() const { return !isOver && target && !target->IsDestroyed(); }

    // The callback comes first and may kill the tween or change its time scale, so both are read
    // only afterwards. In a sequence, `delta` already carries the sequence's scale.
    void Advance(float delta) {
        if (onUpdate) {
            Tween handle;
            handle.state = weak_from_this();
            onUpdate(handle);
        }
        delta *= timeScale;
        if (!IsAlive()) return;
        if (!begin) return AdvanceSteps(delta);
        // While time stands still nothing is shown, and the start value is not read yet. A tween
        // without duration still finishes.
        if (delta <= 0 && duration > 0) return;

        elapsed += delta;
        if (duration <= 0 || (loops != Forever && elapsed >= duration * loops)) return Finish(true);
        // With a duration of 2, an elapsed time of 3.5 makes 1.75 plays. The part is 0.75, and as
        // play 1 is odd, Yoyo runs it backwards and shows 0.25.
        const double plays = elapsed / duration;
        const float part = float(plays - std::floor(plays));
        Show(loop == Loop::Yoyo && std::int64_t(plays) % 2 == 1 ? 1 - part : part);
    }

    void AdvanceSteps(float delta) {
        if (!steps.empty()) {
            // Goes through a copy, because callbacks may append to the sequence and move its
            // steps. The copy also keeps these tweens alive meanwhile.
            for (const auto& tween : List(steps.front())) {
                if (tween->IsAlive()) tween->Advance(delta);
            }
            // The next step begins with the next call; time left over from this one is not passed
            // on. An empty step is dropped in the same way.
            if (std::ranges::none_of(steps.front(), &State::IsAlive)) steps.erase(steps.begin());
        }
        if (steps.empty()) Finish(true);
    }

    void Show(float t) {
        // The start value is read at the first showing, not when the tween is made, so a later
        // step of a sequence starts from where the earlier ones left the value.
        if (!apply) apply = begin();
        // Flashes go up and down in place of the ease: with 2, t = 0.25 gives 0.5, t = 0.5 gives 1
        // and t = 1 gives 0. An even count thus ends at the start value.
        apply(flashes > 0 ? 1 - std::abs(1 - std::fmod(t * float(flashes), 2.0f)) : Eased(ease, t));
    }

    void Finish(bool complete) {
        if (!IsAlive()) return;
        // Set before any callback runs, so a Kill from within one returns at once and onComplete
        // is called no more than once.
        isOver = true;
        // Completing a sequence brings its remaining tweens to their ends in order. Otherwise they
        // stop where they are and no onComplete is called.
        for (const auto& step : steps) {
            for (const auto& tween : step) tween->Finish(complete);
        }
        if (!complete) return;
        // An even number of Yoyo plays ends back at the start.
        if (begin) Show(loop == Loop::Yoyo && loops % 2 == 0 ? 0 : 1);
        if (onComplete) onComplete();
    }

    Ref<Tracked> target;
    float duration = 0;
    std::function<std::function<void(float)>()> begin;  ///< Empty for a sequence.
    std::function<void(float)> apply;
    std::vector<List> steps;  ///< What a sequence has still to play; the tweens of a step play together.
    std::function<void(const Tween&)> onUpdate;
    std::function<void()> onComplete;
    std::string id;
    Ease ease = DefaultEase;
    Loop loop = Loop::Restart;
    int flashes = 0;
    int loops = 1;
    float timeScale = 1;
    double elapsed = 0;
    bool isRealTime = false;
    bool isInSequence = false;
    bool isOver = false;
};

namespace {

struct AllTweens : Tween::State::List {};

// Finish may call back into code that makes tweens; these lie beyond the fixed count and are left
// alone. Tweens that UpdateAll has already left to a sequence are not in this list, so they end
// through the sequence.
template <class Test>
void KillWhere(Test test, bool complete) {
    auto& tweens = Global<AllTweens>();
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (test(*tweens[i])) tweens[i]->Finish(complete);
    }
}

template <class Value, class Get, class Set>
Tween TweenValue(Tracked& target, Get get, Set set, Value to, float duration) {
    // The outer function reads `from` when it is called, and the inner one keeps it. At t = 1 it
    // sets `to` itself, so rounding in Lerp cannot miss the goal.
    return Tween(target, duration,
                 [=] { return [=, from = get()](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween TweenWorldAxis(Object& object, int axis, float to, float duration) {
    const auto set = [&object, axis](float value) {
        // Reads the position afresh each time and changes one axis, so another tween can move the
        // other axis meanwhile.
        Vec2 position = object.WorldPosition();
        position[axis] = value;
        object.SetWorldPosition(position);
    };
    return TweenFloat(
        object, [&object, axis] { return object.WorldPosition()[axis]; }, set, to, duration);
}

/// Swings along a random path that begins and ends at rest, and hands each change of the offset to `move`.
Tween Swing(Object& object, Shake shake, std::function<void(Vec2)> move) {
    std::vector<Vec2> path{{0, 0}};
    float angle = shake.randomness > 0 ? Random::Cosmetic(0, 360) : 0;
    // Adds one point fewer than there are swings: a vibrato of 10 for 0.5 seconds makes 5 swings,
    // so 4 points between the two at rest. Each lies roughly opposite the last, by a half turn
    // give or take the randomness.
    for (int swings = std::max(2, int(float(shake.vibrato) * shake.duration)); swings > 1; --swings) {
        path.push_back(Direction(angle) * shake.strength);
        angle += 180 + Random::Cosmetic(-shake.randomness, shake.randomness);
    }
    path.emplace_back(0, 0);

    const auto begin = [=] {
        return [=, shown = Vec2{0, 0}](float t) mutable {
            const float along = t * float(path.size() - 1);
            // At t = 1 `along` is the index of the last point, where no leg begins. The limit
            // picks the last leg, at its full length.
            const auto leg = std::min(std::size_t(along), path.size() - 2);
            const Vec2 offset = Lerp(path[leg], path[leg + 1], along - float(leg));
            // Hands on only the difference from the offset shown before, so other movement of the
            // object is kept and the shake as a whole adds up to nothing.
            move(offset - std::exchange(shown, offset));
        };
    };
    return Tween(object, shake.duration, begin).SetEase(Ease::linear);
}

}  // namespace

Tween::Tween(Tracked& target, float duration, std::function<std::function<void(float)>()> begin) {
    const auto& made = Global<AllTweens>().emplace_back(std::make_shared<State>());
    made->target = &target;
    made->duration = duration;
    made->begin = std::move(begin);
    state = made;
}

template <class Change>
Tween Tween::With(Change change) const {
    // A handle whose tween is gone changes nothing, so chained calls on it do no harm.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& tween) { tween.ease = ease; });
}

Tween Tween::SetFlashes(int count) const {
    return With([&](State& tween) { tween.flashes = count; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](State& tween) {
        tween.loops = count;
        tween.loop = loop;
    });
}

Tween Tween::SetId(std::string id) const {
    return With([&](State& tween) { tween.id = std::move(id); });
}

Tween Tween::OnRealTime(bool isRealTime) const {
    return With([&](State& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::SetTimeScale(float scale) const {
    return With([&](State& tween) { tween.timeScale = scale; });
}

Tween Tween::OnUpdate(std::function<void(const Tween&)> callback) const {
    return With([&](State& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](State& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
    // Opens an empty step for Join to fill. If `tween` is gone the step stays empty.
    return With([](State& sequence) { sequence.steps.emplace_back(); }).Join(tween);
}

Tween Tween::Join(const Tween& tween) const {
    return With([&](State& sequence) {
        const auto joined = tween.state.lock();
        if (!joined) return;
        // Keeps UpdateAll from advancing it a second time, beside the sequence, and makes it leave
        // the global list.
        joined->isInSequence = true;
        if (sequence.steps.empty()) sequence.steps.emplace_back();
        sequence.steps.back().push_back(joined);
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

void Tween::Kill(bool complete) const {
    With([&](State& tween) { tween.Finish(complete); });
}

void Tween::UpdateAll() {
    auto& tweens = Global<AllTweens>();
    // Tweens made by callbacks are added at the end, beyond the fixed count, and first move in the
    // next pass. Nothing is erased until the loop is over, so the indices hold.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        auto& tween = *tweens[i];
        if (!tween.IsAlive() || tween.isInSequence) continue;
        Guarded([&] { tween.Advance(tween.isRealTime ? Time::RealDelta() : Time::Delta()); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->isInSequence; });
}

Tween Sequence(Tracked& target) {
    // The missing `begin` is what marks a sequence. Its duration is not used.
    return Tween(target, 0, nullptr);
}

Tween TweenFloat(Tracked& target, std::function<float()> get, std::function<void(float)> set, float to,
                 float duration) {
    return TweenValue(target, std::move(get), std::move(set), to, duration);
}

Tween TweenFloat(Tracked& target, float& member, float to, float duration) {
    // Keeps a reference to the member, which therefore has to live as long as `target` does.
    return TweenFloat(
        target, [&member] { return member; }, [&member](float value) { member = value; }, to, duration);
}

Tween TweenScale(Object& object, Vec2 to, float duration) {
    return TweenValue(
        object, [&object] { return object.scale; }, [&object](Vec2 scale) { object.scale = scale; }, to, duration);
}

Tween TweenScale(Object& object, float to, float duration) {
    return TweenScale(object, Vec2(to), duration);
}

Tween TweenX(Object& object, float to, float duration) {
    return TweenFloat(object, object.position.x, to, duration);
}

Tween TweenY(Object& object, float to, float duration) {
    return TweenFloat(object, object.position.y, to, duration);
}

Tween TweenWorldX(Object& object, float to, float duration) {
    return TweenWorldAxis(object, 0, to, duration);
}

Tween TweenWorldY(Object& object, float to, float duration) {
    return TweenWorldAxis(object, 1, to, duration);
}

Tween ShakePosition(Object& object, Shake shake) {
    return Swing(object, shake, [&object](Vec2 change) { object.position += change; });
}

Tween ShakeRotation(Object& object, Shake shake) {
    // Only the x part of the path turns the object.
    return Swing(object, shake, [&object](Vec2 change) { object.rotation += change.x; });
}

void KillTweens(const Tracked& target, bool complete) {
    KillWhere([&](const Tween::State& tween) { return tween.target.Get() == &target; }, complete);
}

void KillTweens(std::string_view id, bool complete) {
    KillWhere([&](const Tween::State& tween) { return tween.id == id; }, complete);
}

}  // namespace Engine
