// The active widgets in the order that they are drawn, which is the reverse of the order that they take taps in.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class Painter;

/// A widget with what it inherits from its ancestors. For the length of a call only.
struct PlacedWidget {
    Object* object = nullptr;
    Matrix matrix;  ///< To layout units.
    Color tint;
    bool isGrey = false;
    std::optional<Box> clip;  ///< In layout units.

    bool Contains(Vec2 point) const;
};

/// Those of all canvases, back to front.
std::vector<PlacedWidget> PlacedWidgets();
/// The same without those that are faded out, or lie behind a plain colour that fills the screen.
std::vector<PlacedWidget> VisibleWidgets();

void DrawWidgets(Painter& painter);

}  // namespace Engine
