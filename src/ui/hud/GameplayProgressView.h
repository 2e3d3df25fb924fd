// The bar of progress towards the castle. In a run it spans the charted part of the course, up to the wall of the
// farthest stretch reached. At the end it reveals the distance, a new best, and how much of the course is left.
#pragma once

#include "core/framework/AnimationEventListener.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "gameplay/world/GroundLengthData.h"

namespace Orrikel::Vrom {
class GameplayEntityInstaller;
class GameplayTracker;
class SpawnController;
}  // namespace Orrikel::Vrom

namespace Orrikel::Vrom::UI {

class GameplayProgressView : public Component {
public:
    void Describe(Fields& fields) override;

    void Construct(GameplayEntityInstaller& installer);
    void Initialize();

    /// Starts the end-of-run reveal.
    void DisplayDistance();
    Observable<>& OnProgressAnimationSequenceEnd() { return onProgressAnimationSequenceEnd; }

private:
    /// Where a place on the course lies on the bar, in layout units from its left end.
    float BarX(float coursePosition) const { return progressRect->Width() * coursePosition / terrainLength; }
    float UnchartedX() const { return BarX(lengthData.wallPositions[highestMilestone]) + wallMarkerOffset; }
    /// Which way the best-distance marker faces: -1 mirrors it.
    float BestFacing() const;
    /// Puts the best-distance marker at the best distance.
    void PlantBest(bool isGliding);
    float HeroShare() const;
    int LastMilestone() const { return int(lengthData.wallPositions.size()) - 1; }

    /// The marker of the next wall that has none.
    Object& AddWall(const Template& marker);
    void SpawnEmpress();
    void OnMilestone(int milestone);
    void PlaceMarkers();
    void GlideMarkers();

    /// Plays a state of the marker's animator and goes on at that state's event, of any type unless one is given.
    void PlayThen(Object& marker, const std::string& state, std::function<void()> next,
                  std::optional<AnimationEventType> awaited = {});
    void CompareWithBest();
    Routine MoveBestMarker();
    Routine RevealUncharted();

    Ref<Slider> progress;
    Ref<Rect> progressRect;
    // The markers' parents have their origin at the bar's left end.
    Ref<Object> markerParent;
    Ref<Object> distanceParent;
    Ref<Object> empressParent;
    Template markerTemplate;
    Template distanceTemplate;
    Template UnchartedMarkerTemplate;  ///< A wall that the hero has never reached.
    Template empressMarker;
    Ref<Object> uncharted;  ///< Stands for the rest of the course, `wallMarkerOffset` after the last charted wall.
    float wallMarkerOffset = 0;
    float wallMarkerReach = 0;     ///< How far a wall's marker reaches out from its middle.
    float pennantLength = 0;       ///< How far the best-distance marker's pennant reaches out from its pole.
    float repositionDuration = 0;  ///< Seconds that the bar takes to make room for one more stretch.
    Ref<Object> playerMarker;
    Ref<Text> distance;

    Ref<GameplayTracker> tracker;
    Ref<SpawnController> spawnController;
    GroundLengthData lengthData;
    float terrainLength = 0;  ///< How much of the course the bar spans.
    int highestMilestone = 0;
    float bestDistance = 0;          ///< 0 for none.
    std::vector<Ref<Object>> walls;  ///< By milestone.
    Ref<Object> distanceMarker;
    Ref<Object> empress;
    Subscription awaitedEvent;
    Subject<> onProgressAnimationSequenceEnd;
};

}  // namespace Orrikel::Vrom::UI
