#pragma once

#include "core/persistence/Records.h"
#include "engine/localization/Localization.h"

namespace Orrikel::Vrom {

/// The player's switches for music and sound effects.
class Settings {
public:
    /// Also applies the saved language, if there are texts for it.
    explicit Settings(SettingsState& state) : sfx(state.sfx), bgm(state.bgm) {
        Localization::SetLanguage(NameOf(state.language));
    }

    void ToggleSFX() { sfx.Set(!sfx.Value()); }
    void ToggleBGM() { bgm.Set(!bgm.Value()); }

    ReactiveProperty<bool>& sfx;
    ReactiveProperty<bool>& bgm;
};

}  // namespace Orrikel::Vrom
