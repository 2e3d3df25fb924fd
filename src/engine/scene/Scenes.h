// Changing scenes. A scene is a template under assets/templates/Scenes/; one is active at a time.
#pragma once

#include <memory>
#include <string>

namespace Engine {

/// A scene on its way in.
struct SceneLoad {
    static constexpr float HeldProgress = 0.9f;

    std::string name;
    bool allowActivation = true;  ///< While false, the load stops at HeldProgress and the old scene plays on.
    float progress = 0;
    bool isDone = false;  ///< The scene is active, or the load has failed.
};

namespace Scenes {

/// Reads the scene during the next frames while the present one plays, then replaces that at the start of a frame.
/// It takes the place of a load that is still pending. A scene that cannot be read ends the game, as any damaged asset
/// does.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);

/// Replaces the active scene at once. Not for use inside a frame.
void LoadNow(const std::string& name);

const std::string& ActiveName();

/// Whether a scene is on its way in and not held back.
bool IsChanging();

/// Advances the pending load; for the Runtime.
void Update();

}  // namespace Scenes
}  // namespace Engine
