#pragma once

#include <concepts>

#include "engine/base/Data.h"
#include "engine/reactive/Subject.h"

namespace Engine {

/// A value that hands itself to a new subscriber at once, and to all subscribers whenever it changes.
/// Copying takes the value only.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty(T initial = {}) : value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty& other) : value(other.value) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        Set(other.value);
        return *this;
    }

    const T& Value() const { return value; }

    void Set(T newValue) {
        if (value == newValue) return;
        value = std::move(newValue);
        changes.Emit(value);
    }

    Subscription Subscribe(std::function<void(T)> handler) {
        auto subscription = changes.Subscribe(handler);
        handler(value);
        return subscription;
    }

    /// Calls `handler` whenever the value becomes `wanted`, and at once if it is that now.
    Subscription When(T wanted, std::function<void()> handler) {
        return Subscribe([wanted, handler = std::move(handler)](const T& now) {
            if (now == wanted) handler();
        });
    }

private:
    T value;
    Subject<T> changes;
};

template <class T>
void Read(const Data& data, ReactiveProperty<T>& property) {
    T value = property.Value();
    Read(data, value);
    property.Set(std::move(value));
}

}  // namespace Engine
