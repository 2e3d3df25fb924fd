// Touches and keys, as they stand for the present frame. The window, or a test, feeds the events in; the left mouse
// button is fed as one finger.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    std::int64_t fingerId = 0;
    Vec2 position{0, 0};  ///< Pixels from the top left of the screen.
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Back, A, S, F1, Tab, Enter, Space, Backspace, Delete, Left, Right, Up, Down };

namespace Input {

/// The fingers on the screen, oldest first. Each is seen Began in one frame and Ended or Canceled in a later one,
/// however short the tap.
const std::vector<Touch>& Touches();
bool WasPressed(Key key);
/// This frame's keys, in order. Whoever asks later in the frame sees none.
std::vector<Key> TakeKeys();
/// What was typed for this frame, in UTF-8.
const std::string& TypedText();

void Feed(const Touch& event);
void Feed(Key pressed);
void FeedText(std::string_view typed);
/// Ends every touch as Canceled.
void CancelTouches();

/// Makes what was fed since the last frame current; for the Runtime.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
