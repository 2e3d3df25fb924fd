#pragma once

#include "core/framework/Orrikel.h"
#include "engine/reactive/Subject.h"

namespace Orrikel {

template <class... Args>
Event<Args...> EventTaking(void (*handler)(Args...));

/// The event whose handlers are of that function type, which can give their arguments names.
template <class Handler>
using EventOf = decltype(EventTaking(static_cast<Handler*>(nullptr)));

}  // namespace Orrikel
