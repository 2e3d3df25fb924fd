#pragma once

namespace Orrikel::Vrom::UI {

/// Opens a feedback mail that describes the device and the game's version.
void SendSupportEmail();

}  // namespace Orrikel::Vrom::UI
