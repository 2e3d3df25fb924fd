// Dresses an object for the active castle: it gets a copy of the template "<folder>/<castle id><suffix>" as a child.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Template.h"

namespace Orrikel::Vrom {

class CastleLook : public Component {
public:
    void Describe(Fields& fields) override;

    /// The active castle's template with that suffix.
    Template Variant(const std::string& variantSuffix) const;
    /// An object inside the copy; having none of that name is an error.
    Object& Part(const std::string& name) const;

private:
    void OnCreated() override;

    std::string folder;
    std::string suffix;
    Ref<Object> copy;
};

}  // namespace Orrikel::Vrom
