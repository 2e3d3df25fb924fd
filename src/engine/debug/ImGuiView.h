// Dear ImGui as a widget that fills its canvas: it feeds the library the engine's input, and draws what it makes with
// the Painter. ImGui's unit is the layout unit. Only one may exist.
#pragma once

#include <deque>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Input.h"

struct ImGuiContext;

namespace Engine {

class ImGuiView : public Drawable {
public:
    /// Runs one frame of the library, in which `describe` makes its calls. It takes this frame's keys for itself.
    void Run(const std::function<void()>& describe);

private:
    void OnDisable() override;
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;

    void CreateContext();
    void FeedTouches();
    void FeedKeys();

    std::shared_ptr<ImGuiContext> context;  ///< From the first Run until it is disabled.
    std::shared_ptr<Texture> fontTexture;
    std::deque<Key> keys;  ///< Pressed, and not yet seen by the library.
};

}  // namespace Engine
