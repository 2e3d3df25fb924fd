// Shows a value from 0 to 1 as the length of a bar and the place of a handle. The player cannot drag it.
#pragma once

#include "engine/widgets/Rect.h"

namespace Engine {

class Slider : public Component {
public:
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Clamped; not a number counts as 0.
    void SetValue(float newValue);

private:
    void OnCreated() override;

    Ref<Rect> fill;    ///< Stretches over its parent when full.
    Ref<Rect> handle;  ///< Travels over its parent's width.
    float value = 0;
};

}  // namespace Engine
