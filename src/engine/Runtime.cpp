/*
 * Sets up the engine's global services, runs a frame's stages in a fixed order and takes
 * everything down again. Within a frame, the clock and any scene change come first, then input,
 * physics, the frame hooks with routines and tweens, and the late hooks. Freeing destroyed
 * objects, layout and the commit follow, so they see the results of all of these.
 */
#include "engine/Runtime.h"

#include <csignal>

#include "engine/audio/Audio.h"
#include "engine/base/Assets.h"
#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pointer.h"

namespace Engine {

Runtime::Runtime(const Options& options) {
    // A write past the limit on the size of a file then fails, as one to a full disk does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    Application::ClearQuitRequest();
    Application::SetDataFolder(options.dataFolder);
    Application::HoldDataFolder();
    Assets::SetOverrides(options.assetOverrides);
    Random::Seed(options.seed);
}

Runtime::~Runtime() {
    const FailuresAreLogged closing;
    // The world goes before the globals, so that components being unloaded can still use them.
    World::Unload(true);
    DestroyGlobals();
}

void Runtime::Start(const std::string& scene) {
    const FailuresAreFatal fatal;
    Scenes::LoadNow(scene);
    Global<KeyValueStore>().Commit();
}

void Runtime::Frame(double realSeconds) {
    Time::Advance(realSeconds);
    Global<Audio>().Advance(realSeconds);
    Scenes::Update();

    Input::BeginFrame();
    Pointer::Dispatch();

    StepPhysics();

    World::RunFrameHooks();
    Guarded([] { EveryFrame().Emit(); });
    Routines::ResumeDue();
    Tween::UpdateAll();

    World::RunLateHooks();
    Routines::ResumeAtEndOfFrame();
    World::FreeDestroyed();
    Canvas::LayOutAll();
    Global<KeyValueStore>().Commit();
}

void Runtime::SetFocus(bool focus) {
    // Repeated reports of the same state end here. Close may thus follow a loss of focus without
    // running the hooks twice.
    if (std::exchange(hasFocus, focus) == focus) return;
    if (!focus) Input::CancelTouches();
    World::RunFocusHooks(focus);
    if (!focus) Global<KeyValueStore>().Commit();
}

void Runtime::Close() {
    SetFocus(false);
    Global<KeyValueStore>().Close();
}

void Runtime::StepPhysics() {
    // Time short of a whole step is carried to the next frame. If a step were 0.02 s, a frame of
    // 0.05 s would run two steps and leave 0.01, so Interpolate would get 0.5. A short frame may
    // run no step.
    for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::FixedStep; unsteppedTime -= Time::FixedStep) {
        World::RunPhysicsHooks();
        Guarded([] { EveryPhysicsStep().Emit(); });
        Physics::Step();
    }
    Physics::Interpolate(float(unsteppedTime / Time::FixedStep));
}

}  // namespace Engine
