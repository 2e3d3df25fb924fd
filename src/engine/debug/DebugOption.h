#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// An entry of the debug panel. A value is read anew in every frame in which the panel is open.
struct DebugOption {
    template <class T>
    struct Value {
        std::function<T()> get;
        std::function<void(T)> set;
    };

    /// One of a list of names. The value read need not be among them.
    struct Choice : Value<std::string> {
        std::vector<std::string> names;
    };

    using Action = std::function<void()>;

    std::string category;
    std::string name;
    std::variant<Value<float>, Value<int>, Choice, Action> kind;
};

}  // namespace Engine
