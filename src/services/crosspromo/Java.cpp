/*
 * Keeps the one bridge in a global slot. The first use fills an empty slot with the local bridge;
 * Set replaces the content.
 */
#include "services/crosspromo/Java.h"

#include "engine/base/Global.h"
#include "services/crosspromo/local/LocalBridge.h"

namespace Lumadeck::Java {

Bridge& Bridge::Instance() {
    auto& bridge = Engine::Global<std::unique_ptr<Bridge>>();
    if (!bridge) bridge = std::make_unique<LocalBridge>();
    return *bridge;
}

void Bridge::Set(std::unique_ptr<Bridge> bridge) {
    Engine::Global<std::unique_ptr<Bridge>>() = std::move(bridge);
}

}  // namespace Lumadeck::Java
