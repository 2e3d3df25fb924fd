// Decides which scene comes next, and loads it in the background. A request that comes while a scene is already on
// its way in, as from a double tap, is ignored.
#pragma once

#include "core/framework/Orrikel.h"
#include "engine/scene/Scenes.h"

namespace Orrikel::Vrom::SceneUtil {

/// Names the scene that is played while the regular run is locked.
void SetTutorialScene(std::string scene);
std::string GetGameplayScene();

/// Starts loading the main menu, or a run while that is locked, and holds the scene back until Load.
std::shared_ptr<const SceneLoad> PreloadFromTitle();

/// Lets a held scene in, whichever it is; without one, loads the scene that was chosen last.
void Load();
void LoadToMainMenu();
void LoadToGamePlay();

}  // namespace Orrikel::Vrom::SceneUtil
