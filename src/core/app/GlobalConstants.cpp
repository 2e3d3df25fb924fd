/*
 * Lists template ids by entity type; for enemies the ground ids come first and the aerial ones are
 * appended behind them.
 */
#include "core/app/GlobalConstants.h"

#include "engine/scene/Template.h"

namespace Orrikel::Vrom::GlobalConstants {

std::vector<std::string> Gameplay::AllEnemyID() {
    auto ids = Template::List("GroundEnemy");
    std::ranges::move(Template::List("AerialEnemy"), std::back_inserter(ids));
    return ids;
}

std::vector<std::string> Gameplay::AllBossID() {
    return Template::List("Boss");
}

std::vector<std::string> Tutorial::AllID() {
    return Template::List("Tutorial");
}

}  // namespace Orrikel::Vrom::GlobalConstants
