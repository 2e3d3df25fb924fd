#include <cstdlib>

#include "engine/MainLoop.h"
#include "engine/base/Log.h"

int main() {
    try {
        Engine::RunInWindow("Flumbrix", "Startup");
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
