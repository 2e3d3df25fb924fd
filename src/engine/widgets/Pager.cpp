/*
 * Moves the content with the finger while it is held, and otherwise lets it glide to the current
 * page. GoToPage only sets the page, the buttons' visibility and the event; OnFrame does the
 * sliding. LayOutPages has to run first, since the page count is 0 until then.
 */
#include "engine/widgets/Pager.h"

#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float SwipeDistance = 40;  ///< Layout units. A drag this long turns the page, however wide that is.
constexpr float Overdrag = 0.3f;     ///< How much of a drag beyond either end the content follows.
constexpr float SnapRate = 14;       ///< Per second.

}  // namespace

REGISTER_COMPONENT(Pager);

void Pager::Describe(Fields& fields) {
    fields.Add(NAMED(content, pageWidth, spareItems, previous, next));
}

void Pager::OnCreated() {
    firstPageX = content->object->position.x;
    if (previous) whileAlive += previous->onClick.Subscribe([this] { GoToPage(page - 1); });
    if (next) whileAlive += next->onClick.Subscribe([this] { GoToPage(page + 1); });
}

void Pager::LayOutPages() {
    const int items = int(content->object->Children().size());
    pageCount = std::max(items - spareItems, 0);
    content->size.x = float(items) * pageWidth;
    Rect::LayOut(*object);
}

void Pager::GoToPage(int index) {
    // The lower bound is applied last, so without any pages the result is 0 and not -1.
    page = std::max(std::min(index, pageCount - 1), 0);
    if (previous) previous->object->SetActive(page > 0);
    if (next) next->object->SetActive(page < pageCount - 1);
    onPageChanged.Emit(page);
}

void Pager::JumpToPage(int index) {
    GoToPage(index);
    // Handlers of onPageChanged have already run by now, and saw the content at its old place.
    content->object->position.x = ContentXAt(page);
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
    // Within the pages both ends of the Lerp are equal. A drag 100 units past an end moves the
    // content only 30.
    content->object->position.x = Lerp(Clamp(wanted, ContentXAt(pageCount - 1), firstPageX), wanted, Overdrag);
}

void Pager::OnPointerUp(bool) {
    if (!std::exchange(grip, {})) return;
    int target = int(std::lround((firstPageX - content->object->position.x) / pageWidth));
    const int direction = dragged < 0 ? 1 : -1;
    // A swipe turns at least one page in its direction. With pages 400 wide, a drag of -50 from
    // page 1 rounds back to 1, so the target becomes 2; a drag of -700 already rounds to 3 and
    // stays.
    if (std::abs(dragged) >= SwipeDistance && (target - page) * direction <= 0) target = page + direction;
    GoToPage(std::abs(dragged) < SwipeDistance ? page : target);
}

void Pager::OnFrame() {
    if (grip) return;
    float& x = content->object->position.x;
    // The exponential keeps the speed the same at any frame rate; at 60 frames a second, about 79%
    // of the distance is left after each.
    x = Lerp(ContentXAt(page), x, std::exp(-SnapRate * Time::RealDelta()));
}

void Pager::OnDisable() {
    grip.reset();
}

}  // namespace Engine
