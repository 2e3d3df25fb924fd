// Small operations on lists.
#pragma once

#include <algorithm>
#include <vector>

#include "core/framework/Orrikel.h"
#include "engine/base/Random.h"

namespace Orrikel::CollectionsUtility {

template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Every order is equally likely.
template <class T>
void Shuffle(std::vector<T>& list) {
    // Fills from the back: with three items, slot 2 swaps with one of slots 0 to 2, then slot 1
    // with 0 or 1.
    for (int n = int(list.size()); n >= 2; --n) std::swap(list[Random::Integer(0, n)], list[n - 1]);
}

// The by-value parameter is already the copy, so the caller's list keeps its order.
template <class T>
std::vector<T> CopyAndShuffle(std::vector<T> source) {
    Shuffle(source);
    return source;
}

}  // namespace Orrikel::CollectionsUtility
