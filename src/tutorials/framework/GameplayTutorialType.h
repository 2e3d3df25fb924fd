#pragma once

#include "engine/base/Names.h"

namespace Orrikel::Vrom {

/// What an in-run prompt asks for. A member's name ends the term of its text.
NAMED_ENUM(GameplayTutorialType, Soldier, BombCarrier, PerfectLaunch, Normal, JumpCharge, Launch, Jump, PerfectJump,
           None)

}  // namespace Orrikel::Vrom
