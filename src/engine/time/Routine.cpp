/*
 * Keeps the started coroutines in one global list and resumes each when its wait is over. Add
 * stores a routine and Begin runs it to its first wait; after that ResumeDue and
 * ResumeAtEndOfFrame carry it on. Ended or stopped tasks stay in the list, marked, until
 * DropFinished destroys them.
 */
#include "engine/time/Routine.h"

#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/time/Time.h"

namespace Engine {

Delay Wait(float seconds) {
    return {seconds, Time::Delta};
}

Delay WaitRealTime(float seconds) {
    return {seconds, Time::RealDelta};
}

Delay NextFrame() {
    return WaitRealTime(0);
}

Delay EndOfFrame() {
    return {.isEndOfFrame = true};
}

struct RoutineHandle::Task {
    // Declared before the routine so that it is released after it: the coroutine's locals may
    // still use the object as they are destroyed.
    std::shared_ptr<void> keepAlive;
    Routine routine;
    std::int64_t waitingSince = 0;  ///< A frame count.
    bool isOver = false;
};

bool RoutineHandle::IsRunning() const {
    const auto alive = task.lock();
    return alive && !alive->isOver;
}

void RoutineHandle::Stop() const {
    // Only marks the task, because a routine may stop itself and its coroutine must not be
    // destroyed while it runs.
    if (const auto alive = task.lock()) alive->isOver = true;
}

struct Routines::Tasks : std::vector<std::shared_ptr<RoutineHandle::Task>> {};

RoutineHandle Routines::Add(Routine routine, std::shared_ptr<void> keepAlive) {
    RoutineHandle handle;
    handle.task = Global<Tasks>().emplace_back(new RoutineHandle::Task{std::move(keepAlive), std::move(routine)});
    return handle;
}

void Routines::Begin(const RoutineHandle& handle) {
    Resume(*handle.task.lock());
}

void Routines::ResumeDue() {
    // Frame times add up with rounding; a wait of a whole number of frames must not take one more.
    constexpr float Tolerance = 1e-5f;
    auto& tasks = Global<Tasks>();
    // By index, since a resumed routine may add others and so move the list's storage.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto& task = *tasks[i];
        auto& delay = task.routine.coroutine.promise().delay;
        if (task.isOver || delay.isEndOfFrame || task.waitingSince == Time::FrameCount()) continue;
        delay.seconds -= delay.frameTime();
        if (delay.seconds <= Tolerance) Resume(task);
    }
}

void Routines::ResumeAtEndOfFrame() {
    auto& tasks = Global<Tasks>();
    // The count is fixed beforehand, so routines added during the pass wait for the next one.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i]->isOver && tasks[i]->routine.coroutine.promise().delay.isEndOfFrame) Resume(*tasks[i]);
    }
}

void Routines::DropFinished() {
    std::erase_if(Global<Tasks>(), [](const auto& task) { return task->isOver; });
}

void Routines::Resume(RoutineHandle::Task& task) {
    task.waitingSince = Time::FrameCount();
    Guarded([&] { task.routine.coroutine.resume(); });
    // An exception that leaves the routine also puts the coroutine at its final suspend point, so
    // done() holds then too.
    if (task.routine.coroutine.done()) task.isOver = true;
}

}  // namespace Engine
