/*
 * Works out which part of the world is shown and converts points between world, viewport and
 * screen. The conversions rest on ViewSize, which fits the wanted size to the screen's shape, and
 * the last camera enabled is kept for Main.
 */
#include "engine/graphics/Camera.h"

#include "engine/platform/Device.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

static Ref<Camera> mainCamera;

Camera* Camera::Main() {
    // When that camera stops, this gives null and does not fall back to one enabled earlier.
    return mainCamera && mainCamera->IsRunning() ? mainCamera.Get() : nullptr;
}

void Camera::Describe(Fields& fields) {
    fields.Add(NAMED(size, zoom, background));
}

Vec2 Camera::ViewSize() const {
    const Vec2 screen = Device::ScreenSize();
    // The larger ratio wins, so both sides fit: 28 by 15.75 on a 2000 by 1000 screen shows 31.5 by
    // 15.75.
    return screen * std::max(size.x / screen.x, size.y / screen.y) * zoom;
}

Box Camera::View() const {
    const Vec2 center = object->WorldPosition();
    return {center - ViewSize() / 2.0f, center + ViewSize() / 2.0f};
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    return Matrix::From(object->WorldPosition(), object->WorldRotation(), ViewSize()).Inverse().Apply(world) + 0.5f;
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    return Matrix::From(object->WorldPosition(), object->WorldRotation(), ViewSize()).Apply(viewport - 0.5f);
}

Matrix Camera::WorldToScreen() const {
    const Vec2 screen = Device::ScreenSize();
    const Matrix drawn = object->DrawnMatrix();
    // The negative y scale turns the world's y up into the screen's y down.
    return Matrix::From(screen / 2.0f, 0, screen / ViewSize() * Vec2(1, -1)) *
           Matrix::From(drawn.origin, drawn.Rotation()).Inverse();
}

void Camera::OnEnable() {
    mainCamera = this;
}

}  // namespace Engine
