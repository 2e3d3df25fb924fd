/*
 * Logs failures and decides which ones travel on, with the rules against letting them through
 * checked first.
 */
#include "engine/base/Errors.h"

#include <exception>

#include "engine/base/Log.h"

namespace Engine {

void ReportFailure(const std::exception& failure) {
    Log::Error("{}", failure.what());
}

bool IsFatal(const std::exception& failure, BadAsset badAsset) {
    // Inside a handler, the caught failure itself no longer counts as uncaught.
    if (FailuresAreLogged::depth > 0 || std::uncaught_exceptions() > 0) return false;
    return FailuresAreFatal::depth > 0 || dynamic_cast<const GameEnds*>(&failure) ||
           (badAsset == BadAsset::IsFatal && dynamic_cast<const ContentError*>(&failure));
}

}  // namespace Engine
