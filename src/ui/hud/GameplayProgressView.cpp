/*
 * Maps distances on the course to places on a bar whose scale shrinks as `terrainLength` grows.
 * During a run, the tracker's distance moves the slider, and a new milestone adds a stretch and
 * places everything anew. `DisplayDistance` starts the closing chain: the distance fades in, a new
 * best moves its flag, the uncharted walls appear one by one, and the empress's fade ends it with
 * an event. Each step starts the next through `PlayThen` or a routine.
 */
#include "ui/hud/GameplayProgressView.h"

#include "core/app/Blackboard.h"
#include "engine/animation/Animator.h"
#include "engine/localization/NumberFormat.h"
#include "engine/time/Tween.h"
#include "gameplay/run/BestDistanceBoard.h"
#include "gameplay/run/GameplayInstaller.h"
#include "gameplay/run/GameplayTracker.h"
#include "gameplay/world/SpawnController.h"
#include "gameplay/world/Spawner.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(GameplayProgressView);

void GameplayProgressView::Describe(Fields& fields) {
    fields.Add(NAMED(progress, progressRect, markerParent, distanceParent, empressParent, playerMarker, distance));
    fields.Add(NAMED(markerTemplate, distanceTemplate, UnchartedMarkerTemplate, empressMarker));
    fields.Add(NAMED(uncharted, wallMarkerOffset, wallMarkerReach, pennantLength, repositionDuration));
}

void GameplayProgressView::Construct(GameplayEntityInstaller& installer) {
    tracker = installer.gameplayTracker;
    spawnController = installer.spawnController;
}

void GameplayProgressView::Initialize() {
    const auto& stored = Blackboard::GameplayProgress();
    lengthData = spawnController->groundLengthData;
    terrainLength = spawnController->terrainLength;
    // Keeps a stored milestone within the wall list: with five walls, a stored 7 becomes 4.
    highestMilestone = std::min(stored.milestoneIdx.Value(), LastMilestone());
    // A copy taken now, so the comparison at the end is with the best from before this run.
    bestDistance = stored.bestDistance.Value();

    while (int(walls.size()) <= highestMilestone) AddWall(markerTemplate);
    distanceMarker = &distanceTemplate.Instantiate(distanceParent.Get());
    distanceMarker->SetActive(bestDistance != 0);
    PlaceMarkers();

    whileEnabled += tracker->distance.Subscribe([this](float) { progress->SetValue(HeroShare()); });
    whileEnabled += tracker->milestone.Subscribe([this](int milestone) { OnMilestone(milestone); });
}

float GameplayProgressView::HeroShare() const {
    return tracker->distance.Value() / terrainLength;
}

// A hero who was stopped by a wall has his best distance right at it, so the flag often stands by a wall's marker.
// It stands at the best distance all the same, drawn over the walls' markers; its pennant flies forward, but back from
// a wall's marker that it would reach.
float GameplayProgressView::BestFacing() const {
    const float x = BarX(bestDistance);
    for (std::size_t i = 0; i < walls.size(); ++i) {
        // With a reach of 10 and a pennant of 20, a wall 25 units ahead turns the pennant back and
        // one 30 ahead does not. Walls behind the flag give a negative distance and are ignored.
        const float ahead = BarX(lengthData.wallPositions[i]) - x;
        if (ahead >= 0 && ahead < wallMarkerReach + pennantLength) return -1;
    }
    return 1;
}

void GameplayProgressView::PlantBest(bool isGliding) {
    const float x = BarX(bestDistance);
    // The facing is set at once even for a glide, and is worked out for the place where the flag
    // will end up.
    distanceMarker->scale.x = BestFacing();
    if (isGliding) {
        TweenX(*distanceMarker, x, repositionDuration).SetEase(Ease::outCirc);
    } else {
        distanceMarker->position.x = x;
    }
}

Object& GameplayProgressView::AddWall(const Template& marker) {
    auto& wall = marker.Instantiate(markerParent.Get());
    // The count of walls is the index of the next one, and `at` throws once there is none left.
    // `terrainLength` must already include the new stretch, or the marker lands at the old scale.
    wall.position.x = BarX(lengthData.wallPositions.at(walls.size()));
    walls.emplace_back(&wall);
    return wall;
}

void GameplayProgressView::SpawnEmpress() {
    // Created once and then only moved, as both `PlaceMarkers` and `RevealUncharted` come here.
    if (!empress) empress = &empressMarker.Instantiate(empressParent.Get());
    empress->position.x = BarX(lengthData.wallPositions.back());
}

void GameplayProgressView::OnMilestone(int milestone) {
    // Stretches charted in earlier runs are on the bar already. Beyond them milestones must rise
    // by one, since each call adds a single length and a single wall.
    if (milestone <= highestMilestone) return;
    highestMilestone = milestone;
    terrainLength += lengthData.terrainLengths[milestone];
    AddWall(markerTemplate);
    PlaceMarkers();
}

void GameplayProgressView::PlaceMarkers() {
    for (std::size_t i = 0; i < walls.size(); ++i) walls[i]->position.x = BarX(lengthData.wallPositions[i]);
    PlantBest(false);
    uncharted->position.x = UnchartedX();
    progress->SetValue(HeroShare());
    if (highestMilestone == LastMilestone()) {
        SpawnEmpress();
        uncharted->SetActive(false);
    }
}

// Moves to the same places as `PlaceMarkers`, but over time. The slider glides back too: a hero at
// 300 drops from 0.5 to 0.25 when the bar grows from 600 to 1200.
void GameplayProgressView::GlideMarkers() {
    const auto glide = [this](Object& marker, float x) {
        TweenX(marker, x, repositionDuration).SetEase(Ease::outCirc);
    };
    for (std::size_t i = 0; i < walls.size(); ++i) glide(*walls[i], BarX(lengthData.wallPositions[i]));
    PlantBest(true);
    glide(*uncharted, UnchartedX());
    const auto get = [this] { return progress->Value(); };
    const auto set = [this](float share) { progress->SetValue(share); };
    TweenFloat(*progress, get, set, HeroShare(), repositionDuration).SetEase(Ease::outCirc);
}

void GameplayProgressView::PlayThen(Object& marker, const std::string& state, std::function<void()> next,
                                    std::optional<AnimationEventType> awaited) {
    auto& events = marker.Require<AnimationEventListener>().onRaiseEventE;
    // Subscribes before playing, so that an event raised early in the state is not missed.
    awaitedEvent = events.Subscribe([this, next, awaited](AnimationEventType type) {
        if (awaited && type != awaited) return;
        // Disposed before `next`, which may call `PlayThen` again and store a new subscription
        // here; disposing afterwards would cancel that one.
        awaitedEvent.Dispose();
        next();
    });
    marker.Require<Animator>().Play(state);
}

void GameplayProgressView::DisplayDistance() {
    distance->SetText(NumberFormat::Fixed(tracker->distance.Value()) + " m");
    PlayThen(*playerMarker, "fadeIn", [this] { CompareWithBest(); });
}

void GameplayProgressView::CompareWithBest() {
    // Equalling the best does not count as beating it. A first best has no old flag to fade out,
    // so it skips that step.
    if (tracker->distance.Value() <= bestDistance) {
        StartRoutine(RevealUncharted());
    } else if (bestDistance == 0) {
        StartRoutine(MoveBestMarker());
    } else {
        const auto move = [this] { StartRoutine(MoveBestMarker()); };
        PlayThen(*distanceMarker, "fadeOut", move, AnimationEventType::Completed);
    }
}

Routine GameplayProgressView::MoveBestMarker() {
    // Must precede `PlantBest`, which reads it. The flag can then jump, being either faded out or
    // not yet shown.
    bestDistance = tracker->distance.Value();
    co_await Wait(0.5f);
    distanceParent->SetAsLastSibling();
    PlantBest(false);
    // A first best needs this before its animation, because `Initialize` left the flag inactive.
    distanceMarker->SetActive(true);
    PlayThen(*distanceMarker, "fadeIn", [this] { StartRoutine(RevealUncharted()); });
    spawnController->spawner->bestDistanceBoard().ResetBoard(tracker->playerTransform->WorldPosition().x);
    playerMarker->Require<Animator>().Play("fadeOut");
}

Routine GameplayProgressView::RevealUncharted() {
    constexpr float PulseSeconds = 0.2f;
    // `highestMilestone` stays as it is, which holds the uncharted sign just after the last
    // charted wall. With five walls and a highest milestone of 2, walls 3 and 4 are revealed; with
    // 4, the loop is skipped.
    for (int milestone = highestMilestone + 1; milestone <= LastMilestone(); ++milestone) {
        terrainLength += lengthData.terrainLengths[milestone];
        TweenScale(AddWall(UnchartedMarkerTemplate), 1.2f, PulseSeconds).SetLoops(2, Loop::Yoyo);
        // Waits for half of the pulse only, so the bar starts to make room when the new marker is
        // at its largest.
        co_await Wait(PulseSeconds);
        GlideMarkers();
        // Slightly longer than the glide, so that one has ended before the next stretch changes
        // the scale.
        co_await Wait(repositionDuration + 0.05f);
    }
    // Placed after the loop, when the bar spans the whole course and the last wall has its final
    // position.
    SpawnEmpress();
    PlayThen(*empress, "fadeIn", [this] { onProgressAnimationSequenceEnd.Emit(); });
}

}  // namespace Orrikel::Vrom::UI
