/*
 * Runs the game, and turns an escaping standard exception into a notice and a failure exit code.
 */
#include <cstdlib>

#include "engine/MainLoop.h"
#include "engine/platform/EndNotice.h"

int main() {
    try {
        Engine::RunInWindow("Flumbrix", "Startup");
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::TellWhyTheGameEnds("Flumbrix", failure.what());
        return EXIT_FAILURE;
    }
}
