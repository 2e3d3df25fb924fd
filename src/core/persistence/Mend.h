// A saved number may lie outside what the game or its tables allow. It is then logged and the nearest sound one used.
#pragma once

#include <algorithm>
#include <limits>

#include "core/framework/Orrikel.h"
#include "engine/base/Log.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Orrikel::Vrom {

template <class T>
T Mended(std::string_view name, T value, T low, T high) {
    const T sound = std::clamp(value, low, high);
    if (sound != value) Log::Error("Saved {} is out of range at {}; using {}", name, value, sound);
    return sound;
}

template <class T>
void Mend(std::string_view name, ReactiveProperty<T>& property, std::type_identity_t<T> low,
          std::type_identity_t<T> high = std::numeric_limits<T>::max()) {
    property.Set(Mended(name, property.Value(), low, high));
}

}  // namespace Orrikel::Vrom
