// Small holders and conversions that the game itself has no need of.
#pragma once

#include <vector>

#include "core/framework/Orrikel.h"
#include "engine/base/Fields.h"
#include "engine/reactive/ReactiveProperty.h"
#include "gameplay/world/SpawnTable.h"

namespace Orrikel::Vrom {

/// A list that is authored as {"list": [...]}.
template <class T>
struct ListContainer {
    std::vector<T> list;

    T& operator[](std::size_t index) { return list.at(index); }
    void Describe(Fields& fields) { fields.Add(NAMED(list)); }
};

/// A level to build an UnderpantsModifier over that belongs to no item and is never saved.
struct UnderpantsModifierState {
    ReactiveProperty<int> level;
};

namespace Converter {

/// The elements of `source`, seen as what a bag can hold.
template <std::derived_from<IRollable> T>
std::vector<const IRollable*> Convert(const std::vector<T>& source) {
    std::vector<const IRollable*> views;
    for (const auto& element : source) views.push_back(&element);
    return views;
}

}  // namespace Converter
}  // namespace Orrikel::Vrom
