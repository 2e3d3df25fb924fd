// Where a widget's drawing lands on the screen.
#pragma once

#include "engine/base/Math.h"

namespace Engine {
class Object;
}

/// The pixels that the drawables of `widget` alone cover, after their own clipping; an empty box when they draw
/// nothing.
Engine::Box DrawnBounds(const Engine::Object& widget);
/// Its rectangle on the screen.
Engine::Box ScreenBox(const Engine::Object& widget);
