#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Component.h"

namespace Orrikel::Vrom {

/// Counts sessions: one begins when the game starts or regains focus after a long absence. Until the first run has
/// been played, every start announces a session without counting it.
class AppTracker : public Component {
public:
    void Initialize();

private:
    void OnFocus(bool hasFocus) override;
    static void CalculateSession();
    static void OnNewSession();
    static void OnBackground();

    bool isInit = false;
};

}  // namespace Orrikel::Vrom
