/*
 * Gives each tracked thing a slot and raises that slot's generation when the thing dies, so that
 * old handles stop matching even after the slot is reused.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

#include "engine/base/Names.h"

namespace Engine {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(std::uint32_t(generations.size()));
        generations.push_back(1);
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++generations[slot];
    freeSlots.push_back(slot);
}

void Tracked::FailOnDeadHandle(const std::type_info& handle) {
    throw std::logic_error("Missing reference: an empty or dead " + TypeName(handle) + " was used");
}

}  // namespace Engine
