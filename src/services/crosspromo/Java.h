// The bridge to the Java side of the application, where classes and methods are reached by name. No Java machine is
// connected: unless another bridge is set, the classes are the stand-ins in local/.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Lumadeck::Java {

class Object;
class Proxy;

/// An argument or a result. The list is a Java array of strings.
using Value = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, Object*, Proxy*>;
using Arguments = std::vector<Value>;

class Object {
public:
    virtual ~Object() = default;

    /// Calls a method, static or not. One that the class does not have throws.
    virtual Value Call(const std::string& method, const Arguments& arguments = {}) = 0;
};

/// Implements a Java interface.
class Proxy {
public:
    virtual std::string InterfaceName() const = 0;
    /// Runs on the Java caller's thread.
    virtual void Invoke(const std::string& method, const Arguments& arguments) = 0;

protected:
    ~Proxy() = default;
};

class Bridge {
public:
    static Bridge& Instance();
    /// Call it before anything has used the bridge.
    static void Set(std::unique_ptr<Bridge> bridge);

    virtual ~Bridge() = default;

    /// An object made without constructor arguments; an unknown class throws. Once it is destroyed, it calls no proxy
    /// any more.
    virtual std::unique_ptr<Object> New(const std::string& className) = 0;
    virtual Object& HostActivity() = 0;
};

}  // namespace Lumadeck::Java
