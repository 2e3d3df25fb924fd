/*
 * Registers a component that only holds data, its list of sprites.
 */
#include "engine/graphics/AtlasPreload.h"

namespace Engine {

REGISTER_COMPONENT(AtlasPreload);

void AtlasPreload::Describe(Fields& fields) {
    fields.Add(NAMED(sprites));
}

}  // namespace Engine
