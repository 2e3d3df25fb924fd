#pragma once

namespace Orrikel {

/// A flag as the services' log lines spell it.
constexpr const char* LogText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Orrikel
