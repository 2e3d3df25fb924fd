// Lifts a widget so that it draws, and takes taps, above the overlays of a lower order.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Canvas.h"

namespace Orrikel::Vrom::CanvasExtension {

inline void AddOverrideSorting(Object& element, int sortingOrder) {
    auto* sorting = element.Get<SortingOverride>();
    (sorting ? *sorting : element.Add<SortingOverride>()).order = sortingOrder;
}

inline void RemoveOverrideSorting(Object& element) {
    if (auto* sorting = element.Get<SortingOverride>()) sorting->Remove();
}

}  // namespace Orrikel::Vrom::CanvasExtension
