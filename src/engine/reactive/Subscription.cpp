/*
 * Ends a subscription by marking the link it shares with its source, which skips marked entries
 * and drops them later.
 */
#include "engine/reactive/Subscription.h"

namespace Engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Dispose();
    link = std::move(other.link);
    return *this;
}

void Subscription::Dispose() {
    if (link) link->isDisposed = true;
    link.reset();
}

void Bag::operator+=(Subscription subscription) {
    if (!isDisposed) subscriptions.push_back(std::move(subscription));
}

void Bag::Clear() {
    subscriptions.clear();
    // Opens the bag again, even after Dispose.
    isDisposed = false;
}

void Bag::Dispose() {
    subscriptions.clear();
    isDisposed = true;
}

void Bag::Abandon() {
    for (const auto& subscription : subscriptions) {
        // Marked before Dispose lets the links go, so that even an Event's raise under way skips
        // them.
        if (subscription.link) subscription.link->isTargetGone = true;
    }
    Dispose();
}

}  // namespace Engine
