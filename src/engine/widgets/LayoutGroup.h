// Lines up an element's active children by setting their anchors. Each keeps its size, and its position is an offset
// from its place in the line.
#pragma once

#include "engine/widgets/Rect.h"

namespace Engine {

NAMED_ENUM(LayoutDirection, right, left, down, up)

class LayoutGroup : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places the children inside `box`; for Rect::LayOut.
    void Arrange(const Box& box) const;

    LayoutDirection direction = LayoutDirection::right;
    float spacing = 0;
    Fraction align;  ///< Where the line lies in the element's rectangle.
};

}  // namespace Engine
