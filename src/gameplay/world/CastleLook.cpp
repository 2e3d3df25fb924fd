/*
 * Picks art by the id of the active castle when an object is created. One component instantiates a
 * whole template as a child, and the other swaps the sprite or skin on its own object.
 */
#include "gameplay/world/CastleLook.h"

#include "core/app/Blackboard.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Errors.h"
#include "engine/graphics/AtlasPreload.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Image.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(CastleLook);
REGISTER_COMPONENT(CastleDress);

void CastleLook::Describe(Fields& fields) {
    fields.Add(NAMED(folder, suffix));
}

Template CastleLook::Variant(const std::string& variantSuffix) const {
    // With folder "Gates", castle id "north" and suffix "_back" the path is "Gates/north_back".
    return Template(folder + '/' + Blackboard::GameplayProgress().ActiveCastle().ID() + variantSuffix);
}

Object& CastleLook::Part(const std::string& name) const {
    // Needs the copy that OnCreated makes, so it must not be called before then.
    auto* part = copy->FindChild(name);
    if (!part) throw ContentError(Variant(suffix).Path() + " has no child \"" + name + '"');
    return *part;
}

void CastleLook::OnCreated() {
    copy = &Variant(suffix).Instantiate(object);
}

void CastleDress::Describe(Fields& fields) {
    fields.Add(NAMED(sprites, skins));
}

void CastleDress::OnCreated() {
    const auto& castle = Blackboard::GameplayProgress().ActiveCastle().ID();
    if (const auto sprite = sprites.find(castle); sprite != sprites.end()) {
        if (auto* renderer = object->Get<SpriteRenderer>()) renderer->sprite = sprite->second;
        if (auto* image = object->Get<Image>()) image->sprite = sprite->second;
        auto* preload = object->Get<AtlasPreload>();
        // OnReused runs this again on the same object, so without the check the preload list could
        // gain a duplicate at each reuse.
        if (preload && !std::ranges::count(preload->sprites, sprite->second))
            preload->sprites.push_back(sprite->second);
    }
    // Require makes a skeleton compulsory once a skin is listed for this castle, whereas the
    // picture components above are optional.
    if (const auto skin = skins.find(castle); skin != skins.end()) object->Require<Skeleton>().SetSkin(skin->second);
}

}  // namespace Orrikel::Vrom
