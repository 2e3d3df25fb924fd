// Callbacks that one thread sets and another calls. No lock is held while they run.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

namespace Lumadeck {

template <class... Args>
class SharedEvent {
public:
    /// Returns what Remove takes.
    int Add(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(mutex);
        handlers.emplace(nextId, std::move(handler));
        return nextId++;
    }

    void Remove(int id) {
        const std::scoped_lock lock(mutex);
        handlers.erase(id);
    }

    void Raise(Args... args) {
        std::unique_lock lock(mutex);
        const auto snapshot = handlers;
        lock.unlock();
        for (const auto& [id, handler] : snapshot) handler(args...);
    }

private:
    std::mutex mutex;
    std::map<int, std::function<void(Args...)>> handlers;
    int nextId = 0;
};

/// A slot that its first call empties.
template <class... Args>
class OneShot {
public:
    using Callback = std::function<void(Args...)>;

    void Set(Callback newCallback) { Exchange(std::move(newCallback)); }

    void Fire(Args... args) {
        if (const auto taken = Exchange({})) taken(args...);
    }

private:
    Callback Exchange(Callback other) {
        const std::scoped_lock lock(mutex);
        return std::exchange(callback, std::move(other));
    }

    std::mutex mutex;
    Callback callback;
};

}  // namespace Lumadeck
