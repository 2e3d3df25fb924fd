// The three booster icons; those that the run began without are grey.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/widgets/Image.h"

namespace Orrikel::Vrom::UI {

class BoosterView : public Component {
public:
    void Describe(Fields& fields) override;

    void CheckBoosterAvailability();

    static bool HasPerfectLaunch();
    static bool HasRevive();
    static bool HasExtraJump();

private:
    Ref<Image> perfectLaunch;
    Ref<Image> revive;
    Ref<Image> extraJump;
};

}  // namespace Orrikel::Vrom::UI
