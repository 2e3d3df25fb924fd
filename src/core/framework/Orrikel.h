// The game's code uses the engine's names unqualified.
#pragma once

namespace Engine {}

namespace Orrikel {
using namespace Engine;
}
