/*
 * Spawns the land from the template named after the active castle's ID on start, and later hides
 * that land and shows the castle object instead.
 */
#include "gameplay/run/Background.h"

#include "core/app/Blackboard.h"
#include "engine/scene/Pool.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(Background);

void Background::Describe(Fields& fields) {
    fields.Add(NAMED(castle));
}

void Background::ChangeToCastleBackground() {
    castle->SetActive(true);
    background->SetActive(false);
}

void Background::OnStart() {
    background = &Pool::Spawn(Template("Background/" + Blackboard::GameplayProgress().ActiveCastle().ID()));
}

}  // namespace Orrikel::Vrom
