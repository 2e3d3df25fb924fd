// Root reads and writes any file whatever its mode says; a player does not.
#pragma once

namespace Playtest {

/// Makes the calling thread respect the modes of files, as a player's game does, even when run as root; or no longer.
void ObeyFileModes(bool isObeyed = true);

}  // namespace Playtest
