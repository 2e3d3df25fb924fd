#include "core/app/SceneUtil.h"

#include "core/app/Blackboard.h"
#include "engine/base/Global.h"

namespace Orrikel::Vrom::SceneUtil {
namespace {

constexpr char MenuScene[] = "MainMenu";
constexpr char GameplayScene[] = "Gameplay";

struct Flow {
    std::string scene;  ///< The one chosen last.
    std::string tutorial;
    std::shared_ptr<SceneLoad> held;
};

void LoadTo(std::string scene) {
    if (Scenes::IsChanging()) return;
    auto& flow = Global<Flow>();
    flow.scene = std::move(scene);
    if (const auto held = std::exchange(flow.held, {})) {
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
    const auto& tutorial = Global<Flow>().tutorial;
    // With no tutorial to play, the regular run is the only way on.
    return Blackboard::Unlockables().HasFeature(GameFeature::Gameplay) || tutorial.empty() ? GameplayScene : tutorial;
}

std::shared_ptr<const SceneLoad> PreloadFromTitle() {
    auto& flow = Global<Flow>();
    flow.scene = Blackboard::Unlockables().HasFeature(GameFeature::MainMenu) ? MenuScene : GetGameplayScene();
    flow.held = Scenes::LoadAsync(flow.scene);
    flow.held->allowActivation = false;
    return flow.held;
}

void Load() {
    LoadTo(Global<Flow>().scene);
}

void LoadToMainMenu() {
    LoadTo(MenuScene);
}

void LoadToGamePlay() {
    LoadTo(GetGameplayScene());
}

}  // namespace Orrikel::Vrom::SceneUtil
