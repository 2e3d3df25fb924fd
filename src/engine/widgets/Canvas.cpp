/*
 * Works out the scale between layout units and pixels from the screen size, and keeps a global
 * list of canvases, which each one joins when it is created. All filters and sorts that list anew
 * on every call.
 */
#include "engine/widgets/Canvas.h"

#include "engine/base/Global.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

struct Canvases : std::vector<Ref<Canvas>> {};

float PixelsPerUnit() {
    const Vec2 ratio = Device::ScreenSize() / Canvas::LeastSize;
    // The smaller ratio lets the least area fit on both axes: 2560 x 1080 pixels give 2 and 1.5,
    // so the canvas is about 1707 x 720 units.
    return std::min(ratio.x, ratio.y);
}

}  // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(SortingOverride);
REGISTER_COMPONENT(AlphaGroup);
REGISTER_COMPONENT(Mask);

Vec2 Canvas::Size() {
    return Device::ScreenSize() / PixelsPerUnit();
}

Matrix Canvas::ToScreen() {
    return Matrix::From(Device::ScreenSize() / 2.0f, 0, Vec2(1, -1) * PixelsPerUnit());
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> running;
    for (const auto& canvas : Global<Canvases>()) {
        if (canvas && canvas->IsRunning()) running.push_back(&*canvas);
    }
    // Stable, so canvases of equal order stay in the order of their creation.
    std::ranges::stable_sort(running, {}, &Canvas::order);
    return running;
}

void Canvas::LayOutAll() {
    for (const auto* canvas : All()) Rect::LayOutActive(*canvas->object);
}

void Canvas::Describe(Fields& fields) {
    fields.Add(NAMED(order));
}

void Canvas::OnCreated() {
    std::erase(Global<Canvases>(), nullptr);
    Global<Canvases>().push_back(this);
    Rect::LayOut(*object);
}

void SortingOverride::Describe(Fields& fields) {
    fields.Add(NAMED(order));
}

void AlphaGroup::Describe(Fields& fields) {
    fields.Add(NAMED(alpha));
}

}  // namespace Engine
