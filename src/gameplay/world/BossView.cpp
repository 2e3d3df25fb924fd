/*
 * Puts the pair's animations on skeleton tracks and gives back the one handle that times the
 * sequence, which may belong to either figure. SetAnimation starts at once, while AddAnimation
 * queues behind what the track already plays.
 */
#include "gameplay/world/BossView.h"

namespace Orrikel::Vrom {

REGISTER_COMPONENT(BossView);

void BossView::Describe(Fields& fields) {
    fields.Add(NAMED(empress, defender, fallAnchor, carryAnchor));
}

TrackHandle BossView::PlayDamagedAnimation() {
    const auto flinchThenLaugh = [](Skeleton& figure) {
        auto flinch = figure.SetAnimation(0, "hit_fail", false);
        figure.AddAnimation(0, "laughing", true);
        return flinch;
    };
    flinchThenLaugh(*empress);
    return flinchThenLaugh(*defender);
}

TrackHandle BossView::PlayDefeatedAnim() {
    auto defeat = defender->SetAnimation(0, "hit_success", false);
    empress->SetAnimation(0, "hit_success", false);
    return defeat;
}

TrackHandle BossView::PlayDefenderDeadAnim() {
    defender->AddAnimation(0, "death_idle", true);
    return empress->AddAnimation(0, "death_idle", false);
}

TrackHandle BossView::PlayEmpressHitAnim() {
    empress->SetAnimation(0, "death_final", false);
    // Track 1 leaves the defender's track 0 alone, so a pose queued there is not replaced.
    return defender->SetAnimation(1, "death_final", false);
}

TrackHandle BossView::PlayEmpressRunAwayAnim() {
    return empress->AddAnimation(0, "run", false);
}

void BossView::SnapEmpressToFallAnchor() {
    // The parent comes first, because the zero position is meant relative to the anchor.
    empress->object->SetParent(&*fallAnchor);
    empress->object->position = {0, 0};
}

}  // namespace Orrikel::Vrom
