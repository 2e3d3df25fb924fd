/*
 * Keeps each kind of input twice: what was fed, and what the present frame sees. Feeding only adds
 * to the first, and BeginFrame moves it to the second, so the answers hold still within a frame,
 * except that TakeKeys empties the keys. Touches may wait longer than one frame in the queue.
 */
#include "engine/platform/Input.h"

#include <utility>

#include "engine/base/Global.h"

namespace Engine::Input {
namespace {

struct State {
    std::vector<Touch> touches;
    std::vector<Touch> fedTouches;
    std::vector<Key> keys;
    std::vector<Key> fedKeys;
    std::string text;
    std::string fedText;
};

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// False when the event must wait, because its finger has already begun or ended in this frame.
bool Apply(std::vector<Touch>& touches, const Touch& event) {
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        // Anything else from an unknown finger is dropped, such as the end of a touch that was
        // never seen.
        if (event.phase == TouchPhase::Began) touches.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
    touch->position = event.position;
    // A second Began for a finger already down counts as a move.
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

}  // namespace

const std::vector<Touch>& Touches() {
    return Global<State>().touches;
}

bool WasPressed(Key key) {
    return std::ranges::count(Global<State>().keys, key) > 0;
}

std::vector<Key> TakeKeys() {
    return std::exchange(Global<State>().keys, {});
}

const std::string& TypedText() {
    return Global<State>().text;
}

void Feed(const Touch& event) {
    Global<State>().fedTouches.push_back(event);
}

void Feed(Key pressed) {
    Global<State>().fedKeys.push_back(pressed);
}

void FeedText(std::string_view typed) {
    Global<State>().fedText += typed;
}

void CancelTouches() {
    // The queue goes first, so a touch still waiting there never appears. The cancellations are
    // queued in turn and show at the next BeginFrame.
    Global<State>().fedTouches.clear();
    for (const auto& touch : Touches()) Feed({touch.fingerId, touch.position, TouchPhase::Canceled});
}

void BeginFrame() {
    auto& state = Global<State>();
    state.keys = std::exchange(state.fedKeys, {});
    state.text = std::exchange(state.fedText, {});
    // A finished touch has been seen for one frame by now.
    std::erase_if(state.touches, IsOver);
    for (auto& touch : state.touches) touch.phase = TouchPhase::Stationary;

    // Stops at the first event that must wait and keeps all behind it, other fingers' too, in
    // order. A tap fed whole as Began and Ended shows Began in this frame, Ended in the next, and
    // is gone in the one after.
    auto event = state.fedTouches.begin();
    while (event != state.fedTouches.end() && Apply(state.touches, *event)) ++event;
    state.fedTouches.erase(state.fedTouches.begin(), event);
}

}  // namespace Engine::Input
