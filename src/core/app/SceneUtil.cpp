/*
 * Picks the next scene from the unlocked features and loads it, or lets in one that was preloaded.
 * The choice, the tutorial scene and the held preload live in one global Flow. PreloadFromTitle
 * fills it, and the later Load functions all end in LoadTo.
 */
#include "core/app/SceneUtil.h"

#include "core/app/Blackboard.h"
#include "engine/base/Global.h"

namespace Orrikel::Vrom::SceneUtil {
namespace {

constexpr char menu[] = "MainMenu";
constexpr char gameplay[] = "Gameplay";

struct Flow {
    std::string scene;  ///< The one chosen last.
    std::string tutorial;
    std::shared_ptr<SceneLoad> async;  ///< The preload whose activation is held back.
};

void LoadTo(std::string scene) {
    if (Scenes::IsChanging()) return;
    auto& flow = Global<Flow>();
    flow.scene = std::move(scene);
    // The exchange empties the slot, so a preload is released once and the next request starts a
    // load of its own.
    if (const auto held = std::exchange(flow.async, {})) {
        held->allowActivation = true;
    } else {
        Scenes::LoadAsync(flow.scene);
    }
}

}  // namespace

void SetTutorialScene(std::string scene) {
    Global<Flow>().tutorial = std::move(scene);
}

std::string GetGameplayScene() {
    // While Gameplay is locked, a tutorial scene that has been set is returned; once it is
    // unlocked, the regular run is.
    const auto& tutorial = Global<Flow>().tutorial;
    // With no tutorial to play, the regular run is the only way on.
    return Blackboard::Unlockables().HasFeature(GameFeature::Gameplay) || tutorial.empty() ? gameplay : tutorial;
}

std::shared_ptr<const SceneLoad> PreloadFromTitle() {
    auto& flow = Global<Flow>();
    flow.scene = Blackboard::Unlockables().HasFeature(GameFeature::MainMenu) ? menu : GetGameplayScene();
    flow.async = Scenes::LoadAsync(flow.scene);
    // Holds the scene back until LoadTo sets this to true.
    flow.async->allowActivation = false;
    return flow.async;
}

void Load() {
    LoadTo(Global<Flow>().scene);
}

void LoadToMainMenu() {
    LoadTo(menu);
}

void LoadToGamePlay() {
    LoadTo(GetGameplayScene());
}

}  // namespace Orrikel::Vrom::SceneUtil
