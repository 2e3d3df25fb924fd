#include "gameplay/world/CastleLook.h"

#include "core/app/Blackboard.h"
#include "engine/base/Errors.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(CastleLook);

void CastleLook::Describe(Fields& fields) {
    fields.Add(NAMED(folder, suffix));
}

Template CastleLook::Variant(const std::string& variantSuffix) const {
    return Template(folder + '/' + Blackboard::GameplayProgress().ActiveCastle().ID() + variantSuffix);
}

Object& CastleLook::Part(const std::string& name) const {
    auto* part = copy->FindChild(name);
    if (!part) throw ContentError(Variant(suffix).Path() + " has no child \"" + name + '"');
    return *part;
}

void CastleLook::OnCreated() {
    copy = &Variant(suffix).Instantiate(object);
}

}  // namespace Orrikel::Vrom
