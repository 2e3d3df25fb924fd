// A row of items that is swiped sideways and comes to rest on a page.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Rect.h"

namespace Engine {

/// The content is authored where it lies on the first page, and moves left by one page width for each further page.
class Pager : public PointerTarget {
public:
    void Describe(Fields& fields) override;

    /// Counts the content's children and makes it one page wide for each.
    void LayOutPages();
    int PageCount() const { return pageCount; }
    int Page() const { return page; }
    /// Slides to the nearest page that exists, and reports it at once.
    void GoToPage(int index);
    /// The same without the slide.
    void JumpToPage(int index);

    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(bool isClick) override;

    Subject<int> onPageChanged;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisable() override;

    float LocalX(Vec2 point) const { return object->WorldMatrix().Inverse().Apply(point).x; }
    float ContentXAt(int index) const { return firstPageX - float(index) * pageWidth; }

    Ref<Rect> content;
    float pageWidth = 0;
    int spareItems = 0;    ///< Items at the end that are no page.
    Ref<Button> previous;  ///< These two turn the page, and are hidden where there is none to turn to.
    Ref<Button> next;

    float firstPageX = 0;
    int pageCount = 0;
    int page = 0;
    std::optional<float> grip;  ///< Where the finger came down.
    float gripContentX = 0;
    float dragged = 0;
};

}  // namespace Engine
