/*
 * Works out a tutorial's status from the unlocked and the completed ids instead of storing it, so
 * unlocking or completing one shows in the next query.
 */
#include "core/progression/TutorialProgress.h"

#include "core/framework/CollectionsUtility.h"

namespace Orrikel::Vrom {

TutorialStatus TutorialProgress::Status(const std::string& id) const {
    if (!unlockables.HasTutorial(id)) return TutorialStatus::Inactive;
    return CollectionsUtility::Contains(completedTutorials(), id) ? TutorialStatus::Completed : TutorialStatus::Ready;
}

std::vector<std::string> TutorialProgress::ReadyTutorials() const {
    auto ids = unlockables.unlockedTutorials;
    std::erase_if(ids, [this](const auto& id) { return Status(id) != TutorialStatus::Ready; });
    return ids;
}

void TutorialProgress::Complete(const std::string& id) {
    // Keeps repeats out as well: a second call finds the status Completed and returns, so the id
    // is stored once.
    if (Status(id) != TutorialStatus::Ready) return;
    state.completedTutorials.push_back(id);
    state.BroadcastStateChanged();
}

}  // namespace Orrikel::Vrom
