#pragma once

#include "core/framework/Menu.h"

namespace Orrikel::Vrom::UI {

/// Takes every touch and the back key while a rewarded video is on its way or playing.
class BlockerMenu : public MenuSystem::Menu<BlockerMenu> {
public:
    void OnBackPressed() override;
};

}  // namespace Orrikel::Vrom::UI
