// Dresses an object for the active castle: it gets a copy of the template "<folder>/<castle id><suffix>" as a child.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/graphics/Sprite.h"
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

/// Dresses the picture on its own object for the active castle, by castle id: `sprites` replace the sprite of its
/// sprite renderer or image, and join those that its atlas preload keeps; `skins` are worn by its skeleton. A castle
/// that neither names keeps the look as drawn. Written after the picture, it dresses it again when the pool gives the
/// object back its authored look.
class CastleDress : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnReused() override { OnCreated(); }

    std::map<std::string, Sprite> sprites;
    std::map<std::string, std::string> skins;
};

}  // namespace Orrikel::Vrom
