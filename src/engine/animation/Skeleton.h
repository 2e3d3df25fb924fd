// A cut-out figure that plays animations on numbered tracks, in the world or among widgets. Its data is a file in
// assets/skeletons/; docs/formats.md describes it.
#pragma once

#include <deque>

#include "engine/graphics/Drawable.h"

namespace Engine {

struct SkeletonAnimation;
struct SkeletonData;
struct SkeletonPose;

/// One playing, or queued, animation. It stays readable after it has been replaced, but raises no more events.
class TrackEntry {
public:
    const std::string& Name() const;
    /// Seconds; the start is 0 and the end is the length of one lap.
    float AnimationStart() const { return 0; }
    float AnimationEnd() const;
    bool IsLooping() const { return loop; }

    /// Seconds played, over all laps. Setting it skips the events in between.
    float TrackTime() const { return time; }
    void SetTrackTime(float seconds) { time = seconds; }

    /// The names of the animation's events, as they are passed.
    Observable<const std::string&>& OnEvent() { return events; }

private:
    friend class Skeleton;

    std::shared_ptr<const SkeletonAnimation> animation;
    bool loop = false;
    float time = 0;
    float delay = 0;  ///< While queued: the track time of the entry before at which this one takes over.
    Subject<const std::string&> events;
};

using TrackHandle = std::shared_ptr<TrackEntry>;

class Skeleton : public Drawable {
public:
    Skeleton();
    ~Skeleton() override;
    void Describe(Fields& fields) override;

    /// Replaces what plays and waits on that track, with a short cross-fade. An unknown name is a ContentError.
    TrackHandle SetAnimation(int track, const std::string& name, bool loop);
    /// Plays after the last one on that track has ended, or finished its lap. With a positive `delay`, it plays that
    /// long after the last one began instead.
    TrackHandle AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    /// What plays on that track, or null. An animation that has ended stays, holding its last pose.
    TrackHandle Current(int track) const;
    bool HasAnimation(const std::string& name) const;

    /// An unknown name is a ContentError.
    void SetSkin(const std::string& name);
    const std::string& Skin() const { return skin; }
    /// Empties all tracks, so that the next animation starts without a cross-fade.
    void SetToSetupPose();
    /// Ends the cross-fades, so that what was just set is seen in full in this frame, frozen or not.
    void Refresh();

    /// Maps a bone's art pixels to the skeleton's, as posed now. An unknown name is a ContentError.
    Matrix BoneMatrix(const std::string& bone);

    float timeScale = 1;
    bool realTime = false;  ///< Runs on real time and ignores `timeScale`.
    bool freeze = false;    ///< Stands still.

private:
    struct Track {
        TrackHandle current;
        std::deque<TrackHandle> queue;
    };

    /// The authored name of a skeleton file, and what it holds.
    struct File {
        std::shared_ptr<const SkeletonData> data;
    };
    friend void Read(const Data& data, File& file);

    void OnCreated() override;
    void OnReused() override;
    void OnFrame() override;
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;

    const SkeletonData& Content() const;
    TrackHandle MakeEntry(const std::string& name, bool loop) const;
    void Begin(int track, TrackHandle entry);
    void Advance(int track, float seconds);
    void Play(int track, const TrackHandle& entry, float until);
    void UpdatePose();

    File skeleton;
    std::string skin;
    std::string animation;  ///< Plays on track 0 from the start.
    bool loop = true;
    float mix = 0.08f;  ///< Seconds that a cross-fade takes.

    std::map<int, Track> tracks;
    std::unique_ptr<SkeletonPose> pose;
    std::vector<Matrix> boneMatrices;
    std::unique_ptr<SkeletonPose> fadingFrom;  ///< The pose at the last change, while the cross-fade lasts.
    float fadeTime = 0;
    bool hasMoved = false;  ///< Whether an animation has been seen, so that there is something to fade from.
};

}  // namespace Engine
