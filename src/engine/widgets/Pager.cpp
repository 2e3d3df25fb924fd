#include "engine/widgets/Pager.h"

#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float SwipeDistance = 40;  ///< Layout units. A drag this long turns the page, however wide that is.
constexpr float TapDistance = 12;    ///< Layout units. A shorter drag is a tap on the item under it.
constexpr float Overdrag = 0.3f;     ///< How much of a drag beyond either end the content follows.
constexpr float SnapRate = 14;       ///< Per second.

}  // namespace

REGISTER_COMPONENT(Pager);

void Pager::Describe(Fields& fields) {
    fields.Add(NAMED(content, pageWidth, spareItems));
}

void Pager::LayOutPages() {
    const int items = int(content->object->Children().size());
    pageCount = std::max(items - spareItems, 0);
    content->size.x = float(items) * pageWidth;
    Rect::LayOut(*object);
}

void Pager::GoToPage(int index) {
    page = std::max(std::min(index, pageCount - 1), 0);
    onPageChanged.Emit(page);
}

void Pager::JumpToPage(int index) {
    GoToPage(index);
    content->object->position.x = -float(page) * pageWidth;
}

void Pager::OnPointerDown(Vec2 point) {
    grip = LocalX(point);
    gripContentX = content->object->position.x;
    dragged = 0;
}

void Pager::OnPointerMove(Vec2 point) {
    if (!grip) return;
    dragged = LocalX(point) - *grip;
    const float wanted = gripContentX + dragged;
    content->object->position.x = Lerp(Clamp(wanted, -float(pageCount - 1) * pageWidth, 0), wanted, Overdrag);
}

void Pager::OnPointerUp(bool isClick) {
    if (!grip) return;
    const float touched = *std::exchange(grip, {});
    int target = int(std::lround(-content->object->position.x / pageWidth));
    if (std::abs(dragged) < TapDistance) {
        target = page + (isClick ? int(std::lround(touched / pageWidth)) : 0);
    } else if (target == page && std::abs(dragged) >= SwipeDistance) {
        target += dragged < 0 ? 1 : -1;
    }
    GoToPage(target);
}

void Pager::OnFrame() {
    if (grip) return;
    float& x = content->object->position.x;
    x = Lerp(-float(page) * pageWidth, x, std::exp(-SnapRate * Time::RealDelta()));
}

void Pager::OnDisable() {
    grip.reset();
}

float Pager::LocalX(Vec2 point) const {
    return object->WorldMatrix().Inverse().Apply(point).x - Rect::Of(*object).Center().x;
}

}  // namespace Engine
