// The view of the world, centred on its object and turned with it. Without a running camera the world is not drawn.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Component {
public:
    /// What the screen is cleared to where no camera says otherwise.
    static constexpr Color Ink{0.169f, 0.09f, 0.22f};

    /// The camera enabled last, while it runs; or null.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// The units shown on the present screen, zoom included.
    Vec2 ViewSize() const;
    /// The part of the world that is shown, ignoring any turn.
    Box View() const;

    /// The viewport runs from (0, 0) at the bottom left of the screen to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    /// To pixels from the top left, from where the object is drawn this frame.
    Matrix WorldToScreen() const;

    Vec2 size{28, 15.75f};  ///< The least that is shown at zoom 1, in units. Other screen shapes show more.
    float zoom = 1;         ///< Multiplies the size: 1.5 shows half as much again.
    Color background = Ink;

private:
    void OnEnable() override;
};

}  // namespace Engine
