/*
 * Plays animations on numbered tracks and draws the resulting pose as sprites. Each track has a
 * current entry and a queue; OnFrame moves them on through Advance, which emits events by Play and
 * changes entries by Begin. The pose itself is rebuilt by UpdatePose whenever it is drawn or a
 * bone is asked for, from the setup pose, the tracks and any cross-fade. Event handlers may change
 * tracks in the middle of this, so the code checks after each event whether its entry is still
 * current.
 */
#include "engine/animation/Skeleton.h"

#include <fmt/core.h>

#include "engine/animation/SkeletonData.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/graphics/Painter.h"
#include "engine/time/Time.h"

namespace Engine {

REGISTER_COMPONENT(Skeleton);

const std::string& TrackEntry::Name() const {
    return animation->name;
}

float TrackEntry::AnimationEnd() const {
    return animation->duration;
}

void Read(const Data& data, Skeleton::File& file) {
    const auto path = "skeletons/" + data.String();
    if (!Assets::Exists(path)) data.Fail(Assets::NoJson(path));
    file.data = SkeletonData::Load(data.String());
}

Skeleton::Skeleton() : pose(std::make_unique<SkeletonPose>()) {}

Skeleton::~Skeleton() = default;

void Skeleton::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(skeleton, skin, animation, loop, mix, timeScale, realTime, freeze));
}

TrackHandle Skeleton::SetAnimation(int track, const std::string& name, bool loops) {
    // Made before the queue is cleared, so a failure here leaves the track as it was.
    const auto entry = MakeEntry(name, loops);
    tracks[track].queue.clear();
    Begin(track, entry);
    return entry;
}

TrackHandle Skeleton::AddAnimation(int track, const std::string& name, bool loops, float delay) {
    if (!Current(track)) return SetAnimation(track, name, loops);
    const auto entry = MakeEntry(name, loops);
    auto& [current, queue] = tracks[track];
    const auto& last = queue.empty() ? *current : *queue.back();
    const float lap = last.AnimationEnd();
    // A looping entry is left at the end of the lap it is in: with laps of 2 s and 5 s played,
    // floor(2.5) + 1 = 3 laps give a delay of 6. An entry that does not loop, or has not begun,
    // counts one lap. The delay is measured on the clock of the entry before.
    const float laps = last.loop && lap > 0 ? std::floor(last.time / lap) + 1 : 1;
    entry->delay = delay > 0 ? delay : lap * laps;
    queue.push_back(entry);
    return entry;
}

TrackHandle Skeleton::Current(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current;
}

bool Skeleton::HasAnimation(const std::string& name) const {
    return Content().animations.contains(name);
}

void Skeleton::SetSkin(const std::string& name) {
    // Looked up for its failure alone, so that a skin that cannot be found does not replace the
    // present one.
    Content().Skin(name);
    skin = name;
}

void Skeleton::SetToSetupPose() {
    // The tracks themselves stay, because a frame may be walking them.
    for (auto& [index, track] : tracks) track = {};
    hasMoved = false;
    Refresh();
}

void Skeleton::Refresh() {
    fadingFrom.reset();
}

Matrix Skeleton::BoneMatrix(const std::string& bone) {
    UpdatePose();
    return boneMatrices[Content().BoneIndex(bone)];
}

void Skeleton::OnCreated() {
    SetSkin(skin);
    // An animation already set on track 0 is kept.
    if (!animation.empty() && !Current(0)) SetAnimation(0, animation, loop);
}

void Skeleton::OnReused() {
    // Empties the tracks first, so that OnCreated finds none on track 0 and starts the authored
    // animation again.
    SetToSetupPose();
    OnCreated();
}

void Skeleton::OnFrame() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta() * timeScale;
    if (freeze || seconds <= 0) {
        // A cross-fade that stood still would hide what has been set.
        if (fadeTime == 0) Refresh();
        return;
    }
    fadeTime += seconds;
    // Ends the fade before its weight in UpdatePose could fall below 0. It comes before the tracks
    // advance, because a hand-over there may begin a new fade.
    if (fadeTime >= mix) Refresh();
    for (const auto& [index, track] : tracks) Advance(index, seconds);
}

void Skeleton::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    UpdatePose();
    const auto& slots = Content().slots;
    const auto& sprites = Content().Skin(skin);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto [picture, alpha] = pose->slots[i];
        // A slot is skipped when the skin has no sprite for its picture.
        if (!sprites[picture] || alpha <= 0) continue;
        painter.Draw(sprites[picture], toScreen * boneMatrices[slots[i].bone] * slots[i].offset,
                     color * tint * slots[i].color * Color{1, 1, 1, alpha});
    }
}

const SkeletonData& Skeleton::Content() const {
    if (!skeleton.data) throw ContentError(object->Path() + ": its Skeleton names no skeleton");
    return *skeleton.data;
}

TrackHandle Skeleton::MakeEntry(const std::string& name, bool loops) const {
    auto entry = std::make_shared<TrackEntry>();
    // Shares ownership of the whole skeleton data, so a handle kept by a caller keeps its
    // animation alive.
    entry->animation = {skeleton.data, &Content().Animation(name)};
    entry->loop = loops;
    return entry;
}

void Skeleton::Begin(int track, TrackHandle entry) {
    // After several changes in one frame, the fade is still from what was last seen.
    if (hasMoved && mix > 0 && !(fadingFrom && fadeTime == 0)) {
        // The pose is brought up to date and copied while the old entry is still current. It
        // includes any fade still running, so interrupting one causes no jump.
        UpdatePose();
        fadingFrom = std::make_unique<SkeletonPose>(*pose);
        fadeTime = 0;
    }
    tracks[track].current = std::move(entry);
}

void Skeleton::Advance(int track, float seconds) {
    auto& queue = tracks[track].queue;
    while (IsRunning()) {
        const auto entry = Current(track);
        if (!entry) return;
        hasMoved = true;
        const float until = entry->time + seconds;
        // With 0.9 s played, 0.3 s to go and a delay of 1, the entry plays to 1 and the next one
        // gets the other 0.2 s. The maximum keeps time from running backwards when the delay has
        // already passed.
        const float handOver = queue.empty() ? LargestFloat : std::max(queue.front()->delay, entry->time);
        Play(track, entry, std::min(until, handOver));
        // With an empty queue the hand-over lies out of reach, so the loop ends here. It also ends
        // when a handler has replaced the entry, since that may have emptied the queue.
        if (until < handOver || Current(track) != entry) return;
        seconds = until - handOver;
        Begin(track, queue.front());
        queue.pop_front();
    }
}

void Skeleton::Play(int track, const TrackHandle& entry, float until) {
    // The time is moved on before any handler runs, so an animation added from a handler is
    // measured from the new time. The caller holds its own handle, which keeps the entry alive if
    // a handler replaces it.
    for (const auto& event : entry->animation->EventsBetween(std::exchange(entry->time, until), until, entry->loop)) {
        if (!IsRunning() || Current(track) != entry) return;
        Guarded([&] { entry->events.Emit(event); });
    }
}

void Skeleton::UpdatePose() {
    const auto& content = Content();
    *pose = content.setup;
    for (const auto& [index, track] : tracks) {
        if (!track.current) continue;
        const auto& playing = *track.current->animation;
        playing.Apply(playing.TimeAt(track.current->time, track.current->loop), content.setup, *pose);
    }
    // The weight is that of the old pose: with a mix of 0.2 s, 0.05 s into the fade it is 0.75.
    if (fadingFrom) pose->BlendTowards(*fadingFrom, 1 - fadeTime / mix);
    content.Place(*pose, boneMatrices);
}

}  // namespace Engine
