// Subscriptions are values: dropping one ends it. A Bag holds the subscriptions of one owner.
#pragma once

#include <memory>
#include <vector>

namespace Engine {

namespace Detail {
/// What a subscription and its source share.
struct Link {
    bool isDisposed = false;
    bool isTargetGone = false;
};
}  // namespace Detail

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Link> link) : link(std::move(link)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    void Dispose();

private:
    friend class Bag;

    std::shared_ptr<Detail::Link> link;
};

class Bag {
public:
    Bag() = default;
    Bag(const Bag&) = delete;
    Bag& operator=(const Bag&) = delete;
    ~Bag() { Abandon(); }

    /// Keeps the subscription; a disposed bag ends it at once.
    void operator+=(Subscription subscription);

    /// Ends what the bag holds, and makes it ready for more, also when it was disposed.
    void Clear();
    /// Ends what the bag holds and whatever is added later.
    void Dispose();
    /// Disposes because the owner is gone: not even an event that is being raised calls these handlers any more.
    void Abandon();
    bool IsDisposed() const { return isDisposed; }

private:
    std::vector<Subscription> subscriptions;
    bool isDisposed = false;
};

}  // namespace Engine
