// What a player could tell from the screen at one moment. Positions are pixels from the top left, but for those of
// the hero and the enemies, which are world units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Playtest {

using Engine::Vec2;

struct ButtonView {
    /// Whether its path ends in that, such as "Play" or "Row0/Upgrade".
    bool IsNamed(std::string_view ending) const { return ('/' + name).ends_with('/' + std::string(ending)); }

    std::string name;  ///< Its object's path.
    Vec2 center{0, 0};
    Vec2 size{0, 0};
};

struct HeroView {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    std::string vehicle;
    bool grounded = false;
    int charges = 0;
    int zone = 0;  ///< Of the launch bar.
};

struct EnemyView {
    std::string name;
    Vec2 position{0, 0};
};

/// The class names of the open menus, bottom first.
std::vector<std::string> SeeMenus();
/// Those that a tap at their centre would click, back to front.
std::vector<ButtonView> SeeButtons();
/// Back to front.
std::vector<std::string> SeeTexts();
/// Empty outside a run.
std::optional<HeroView> SeeHero();
/// The living ones.
std::vector<EnemyView> SeeEnemies();

struct View {
    double time = 0;  ///< Seconds since the start.
    std::string scene;
    std::vector<std::string> menus;
    std::vector<ButtonView> buttons;
    std::vector<std::string> texts;
    std::optional<HeroView> hero;
    std::vector<EnemyView> enemies;
    bool quit = false;
};

View See();

}  // namespace Playtest
