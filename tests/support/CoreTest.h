// The fixture of tests that need the tables, the save and the models, but none of the game's scenes.
#pragma once

#include "core/app/Blackboard.h"
#include "support/EngineTest.h"

class CoreTest : public EngineTest {
protected:
    /// A date in 2025, at which the clock stands when a test begins.
    static constexpr Engine::Ticks Today{638'712'864'000'000'001};

    CoreTest();

    /// Starts the application object alone; a failure is thrown. Assets and records must be in place before.
    void StartCore();
    /// Ends the game without a goodbye, and starts the core again on the same save after that long.
    void RestartCore(Engine::Ticks absence = {});
    /// Moves the date.
    void Pass(Engine::Ticks time);
};
