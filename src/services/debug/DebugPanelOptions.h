#pragma once

#include "core/config/GameUnlockableConfig.h"
#include "engine/debug/DebugPanel.h"

namespace Orrikel::Vrom {

/// The game's entries in the debug panel. They write the models' own properties, unchecked, so the views and the save
/// follow as they do any other change.
class DebugPanelOptions : public Component {
public:
    void Describe(Fields& fields) override;

    /// They hold on to this component.
    std::vector<DebugOption> Entries();

private:
    void OnStart() override;

    Ref<DebugPanel> panel;                    ///< On the same object.
    GameFeature feature = GameFeature::None;  ///< The one that UnlockFeature unlocks.
};

}  // namespace Orrikel::Vrom
