// The fixture of tests of a run's screens. The hero waits on the launcher while the test feeds the screens.
#pragma once

#include "core/app/Blackboard.h"
#include "core/app/GameEvents.h"
#include "engine/scene/World.h"
#include "gameplay/run/GameplayTracker.h"
#include "support/FlowTest.h"
#include "ui/hud/GameplayHUDMenu.h"

namespace Orrikel::Vrom::UI {

class RunUITest : public FlowTest {
protected:
    /// Goes as far as the launcher's sweep, without the opening sequence. `prepare` may change the models before.
    void EnterRun(const std::function<void()>& prepare = {}) {
        Start(Playtest::Veteran{});
        EnterMainMenu();
        Blackboard::Player().haveDisplayOpeningSequence.Set(true);
        if (prepare) prepare();
        Press("Play");
        AwaitMenu("GameplayHUDMenu");
    }

    /// The object at that path in the display.
    static Object& Hud(const std::string& path) { return *Ref(GameplayHUDMenu::Instance()->object->FindChild(path)); }

    template <class T>
    static T& The() {
        return *Ref(World::Find<T>());
    }
};

}  // namespace Orrikel::Vrom::UI
