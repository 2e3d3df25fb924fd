#include "playtest/View.h"

namespace Playtest {

std::optional<HeroView> SeeHero() {
    return {};
}

std::vector<EnemyView> SeeEnemies() {
    return {};
}

}  // namespace Playtest
