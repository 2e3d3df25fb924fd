/*
 * Puts the simulated clock under the test's control and starts the application object on top of a
 * bare engine.
 */
#include "support/CoreTest.h"

#include "engine/base/Errors.h"

using namespace Engine;

CoreTest::CoreTest() {
    Date::Simulate(Today);
}

void CoreTest::StartCore() {
    const FailuresAreFatal fatal;
    Template("App").Instantiate();
    World::StartNewComponents();
}

void CoreTest::RestartCore(Ticks absence) {
    // Read before Restart, so the absence counts from the simulated moment at which the game
    // ended.
    const auto now = Date::UtcNow();
    Restart();
    Date::Simulate(now + absence);
    StartCore();
}

void CoreTest::Pass(Ticks time) {
    Date::Simulate(Date::UtcNow() + time);
}
