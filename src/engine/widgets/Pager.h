// A row of items that is swiped sideways and comes to rest on a page.
#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Rect.h"

namespace Engine {

/// On page N the content's x is N page widths below zero.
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
    void OnFrame() override;
    void OnDisable() override;

    /// From the middle of the pager, where the present page is.
    float LocalX(Vec2 point) const;

    Ref<Rect> content;
    float pageWidth = 0;
    int spareItems = 0;  ///< Items at the end that are no page.

    int pageCount = 0;
    int page = 0;
    std::optional<float> grip;  ///< Where the finger came down.
    float gripContentX = 0;
    float dragged = 0;
};

}  // namespace Engine
