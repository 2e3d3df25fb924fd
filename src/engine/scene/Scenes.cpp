/*
 * Changes scenes through a single pending load. One Update reads the scene and sets the progress
 * to HeldProgress; a later one, once activation is allowed, calls LoadNow to swap the scenes.
 */
#include "engine/scene/Scenes.h"

#include "engine/base/Errors.h"
#include "engine/base/Global.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {
namespace {

struct State {
    std::string activeName;
    std::shared_ptr<SceneLoad> pending;
};

Data ReadScene(const std::string& name) {
    return Template("Scenes/" + name).Authored();
}

}  // namespace

std::shared_ptr<SceneLoad> LoadAsync(std::string name) {
    return Global<State>().pending = std::make_shared<SceneLoad>(SceneLoad{std::move(name)});
}

void LoadNow(const std::string& name) {
    // Read before the unload, so that a failure here leaves the old scene standing.
    const auto data = ReadScene(name);
    World::Unload(false);
    Global<State>().activeName = name;
    Template::Wake(Template::Build(data, name, nullptr));
    World::StartNewComponents();
}

const std::string& ActiveName() {
    return Global<State>().activeName;
}

bool IsChanging() {
    const auto& pending = Global<State>().pending;
    return pending && pending->allowActivation;
}

void Update() {
    auto& pending = Global<State>().pending;
    if (!pending || (pending->progress > 0 && !pending->allowActivation)) return;

    // Unless the first half puts it back, the load ends here, by success or by failure.
    const auto load = std::move(pending);
    Guarded([&] {
        if (load->progress == 0) {
            ReadScene(load->name);
            load->progress = SceneLoad::HeldProgress;
            pending = load;
        } else {
            LoadNow(load->name);
            load->progress = 1;
        }
    });
    // After the first half the same load is pending again, so this stays false. It turns true when
    // nothing is pending, or when a hook in the new scene has asked for another load.
    load->isDone = pending != load;
}

}  // namespace Engine::Scenes
