// Checked handles. A scene owns its objects and an object its components; everyone else keeps a Ref. Raw pointers
// and references are for the length of a call only.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Something that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    /// True from the call that destroys it; it is freed, and its handles die, at the end of that frame.
    bool IsDestroyed() const { return isDestroyed; }

protected:
    bool isDestroyed = false;

private:
    template <class>
    friend class Ref;

    [[noreturn]] static void FailOnDeadHandle(const std::type_info& handle);

    static inline std::vector<std::uint32_t> generations{1};  ///< By slot. Slot 0 belongs to the empty handle.
    static inline std::vector<std::uint32_t> freeSlots;
    std::uint32_t slot;
};

/// Tests false when empty or when its target has been freed; using it then throws, which the engine logs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : target(pointer) {
        if (!pointer) return;
        slot = static_cast<const Tracked*>(pointer)->slot;
        generation = Tracked::generations[slot];
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return Tracked::generations[slot] == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        if (!Get()) Tracked::FailOnDeadHandle(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace Engine
