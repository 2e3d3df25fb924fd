/*
 * Creates the local library for the one class name it knows and answers the activity's calls; any
 * other name throws, so a misspelt one shows at its first use.
 */
#include "services/crosspromo/local/LocalBridge.h"

#include "engine/platform/Device.h"
#include "services/crosspromo/local/LocalXelvoromo.h"

namespace Lumadeck::Java {

std::unique_ptr<Object> LocalBridge::New(const std::string& className) {
    if (className != "com.lumadeck.xelvo.Xelvoromo") throw std::runtime_error("There is no Java class " + className);
    return std::make_unique<Xelvo::LocalXelvoromo>();
}

Value LocalBridge::Activity::Call(const std::string& method, const Arguments&) {
    // Only the answer is given; no task is moved.
    if (method == "moveTaskToBack") return true;
    if (method != "finish") throw std::runtime_error("The activity has no method " + method);
    Engine::Application::Quit();
    return {};
}

}  // namespace Lumadeck::Java
