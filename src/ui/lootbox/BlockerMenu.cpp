/*
 * Overrides the back handler with an empty one.
 */
#include "ui/lootbox/BlockerMenu.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(BlockerMenu);

void BlockerMenu::OnBackPressed() {}

}  // namespace Orrikel::Vrom::UI
