// Timed routines: coroutines that a component starts (Component::StartRoutine) and the loop resumes once a frame.
//
//     Routine Fuse::Burn() {
//         co_await Wait(2);
//         Explode();
//     }
//
// Pass arguments by value, and never write a routine as a capturing lambda: both would dangle after the first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a routine can wait for. No wait but EndOfFrame ends in the frame in which it began.
struct Delay {
    float seconds = 0;
    std::function<float()> frameTime;  ///< How much of the wait the present frame takes off.
    bool isEndOfFrame = false;
};

/// In engine time.
Delay Wait(float seconds);
Delay WaitRealTime(float seconds);
Delay NextFrame();
/// Until the late hooks have run.
Delay EndOfFrame();

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Delay& awaited) {
            delay = awaited;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Delay delay;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Names a started routine; an empty handle is one that has ended.
class RoutineHandle {
public:
    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    friend class Routines;
    struct Task;

    std::weak_ptr<Task> task;
};

/// The scheduler, for Component and the Runtime.
class Routines {
public:
    static RoutineHandle Add(Routine routine, std::shared_ptr<void> keepAlive);
    static void Begin(const RoutineHandle& handle);
    static void ResumeDue();
    static void ResumeAtEndOfFrame();
    static void DropFinished();

private:
    struct Tasks;

    static void Resume(RoutineHandle::Task& task);
};

}  // namespace Engine
