#pragma once

#include "services/crosspromo/Java.h"

namespace Lumadeck::Java {

/// Stands in for the Java side. It has the publisher's library, and a host activity that can only end the game.
class LocalBridge final : public Bridge {
public:
    std::unique_ptr<Object> New(const std::string& className) override;
    Object& HostActivity() override { return activity; }

private:
    struct Activity : Object {
        Value Call(const std::string& method, const Arguments& arguments) override;
    } activity;
};

}  // namespace Lumadeck::Java
