#pragma once

#include "core/progression/GameUnlockables.h"

namespace Orrikel::Vrom {

/// Inactive until it is unlocked, even if it was completed once.
NAMED_ENUM(TutorialStatus, Inactive, Ready, Completed)

/// Which tutorials are to be played and which are done. A tutorial's id is the name of its template.
class TutorialProgress {
public:
    TutorialProgress(const GameUnlockables& unlockables, TutorialProgressState& state)
        : unlockables(unlockables), state(state) {}

    TutorialStatus Status(const std::string& id) const;
    /// In the order unlocked.
    std::vector<std::string> ReadyTutorials() const;
    const std::vector<std::string>& completedTutorials() const { return state.completedTutorials; }

    /// Saves at once; does nothing unless the tutorial is ready.
    void Complete(const std::string& id);

private:
    const GameUnlockables& unlockables;
    TutorialProgressState& state;
};

}  // namespace Orrikel::Vrom
