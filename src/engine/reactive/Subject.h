// Notifications. Handlers run synchronously, in the order of subscription, over the list as it stood when the raise
// began; a handler may subscribe, unsubscribe or destroy the source.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/reactive/Subscription.h"

namespace Engine {

/// The side of a Subject or Event that listeners see.
template <class... Args>
class Observable {
public:
    Observable() = default;
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    Subscription Subscribe(std::function<void(Args...)> handler) {
        auto entry = std::make_shared<Entry>(Entry{{}, std::move(handler)});
        Rebuild().push_back(entry);
        return Subscription(std::move(entry));
    }

protected:
    /// Calls every present handler that `skipped` does not mark by the time its turn comes.
    void Dispatch(bool Detail::Link::*skipped, const Args&... args) {
        if (!entries) return;
        if (std::ranges::any_of(*entries, IsDisposed)) Rebuild();
        const auto snapshot = entries;
        for (const auto& entry : *snapshot) {
            if (!((*entry).*skipped)) entry->handler(args...);
        }
    }

private:
    struct Entry : Detail::Link {
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    static bool IsDisposed(const std::shared_ptr<Entry>& entry) { return entry->isDisposed; }

    /// The list without its disposed entries, copied first if a raise is walking it.
    List& Rebuild() {
        if (entries.use_count() != 1) entries = entries ? std::make_shared<List>(*entries) : std::make_shared<List>();
        std::erase_if(*entries, IsDisposed);
        return *entries;
    }

    std::shared_ptr<List> entries;
};

/// A stream of notifications. A subscription that ends during a raise is skipped.
template <class... Args>
class Subject : public Observable<Args...> {
public:
    void Emit(Args... args) { this->Dispatch(&Detail::Link::isDisposed, args...); }
};

/// An event of a bus. A handler removed during a raise is still called by it, unless its owner is gone.
template <class... Args>
class Event : public Observable<Args...> {
public:
    void Raise(Args... args) { this->Dispatch(&Detail::Link::isTargetGone, args...); }
};

}  // namespace Engine
