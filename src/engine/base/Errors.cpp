#include "engine/base/Errors.h"

#include "engine/base/Log.h"

namespace Engine {

void ReportFailure(const std::exception& failure) {
    Log::Error("{}", failure.what());
}

}  // namespace Engine
