#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Orrikel {

/// Reveals a text a character at a time, on real time.
class RunningText : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts over. `callback` runs when all is shown, which a looping text never reports.
    void Run(std::function<void()> callback = {});

private:
    void OnEnable() override;
    void OnDisable() override { routine.Stop(); }

    Routine Reveal(std::function<void()> callback);

    Ref<Text> text;
    float totalDuration = 1;
    bool isLooping = false;
    float delayForLoop = 1;
    bool isAutoRun = true;  ///< Runs whenever it is enabled.

    RoutineHandle routine;
};

}  // namespace Orrikel
