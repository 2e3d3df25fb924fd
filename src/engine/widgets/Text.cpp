#include "engine/widgets/Text.h"

#include "engine/graphics/Painter.h"
#include "engine/localization/Localization.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.94f;
/// Of the text's own size: smaller type no longer reads at a glance, on a small screen least of all.
constexpr float SmallestShare = 0.5f;

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add(NAMED(term, text, size, wrap, shrinkToFit));
    fields.Add("outline, drop, outlineColor", style.outline, style.drop, style.outlineColor);
    fields.Add("align, verticalAlign, lineHeight", style.align, style.verticalAlign, style.lineHeight);
}

void Text::OnCreated() {
    Translate();
    whileAlive += Localization::OnLanguageChanged().Subscribe([this] { Translate(); });
}

void Text::Translate() {
    if (!term.empty()) text = Localization::Translate(term);
}

void Text::SetText(std::string literal) {
    term.clear();
    text = std::move(literal);
}

void Text::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    text.clear();
    Translate();
}

int Text::CharacterCount() const {
    return int(std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

const TextLayout& Text::Layout() {
    const Vec2 room = Rect::Of(*object).Size();
    style.size = size;
    style.color = {color.r, color.g, color.b};
    if (laidOutFor == std::tie(text, style, room)) return layout;
    laidOutFor = {text, style, room};

    // Only a wrapped text is held to the height: one line may well be taller than the strip it is centred on.
    const auto overflows = [&] { return wrap ? layout.Size().y > room.y : layout.Size().x > room.x; };
    const float wrapWidth = wrap && room.x > 0 ? room.x : LargestFloat;
    const float smallest = shrinkToFit ? style.size * SmallestShare : style.size;
    isCut = false;
    for (TextStyle tried = style;; tried.size = std::max(tried.size * ShrinkStep, smallest)) {
        layout = TextLayout(text, tried, wrapWidth);
        if (room.x <= 0 || !overflows()) return layout;
        if (tried.size <= smallest) {
            // It reads from its start up to the edge that cuts it.
            if (wrap) {
                tried.verticalAlign = VerticalAlign::Top;
            } else {
                tried.align = TextAlign::Left;
            }
            isCut = true;
            return layout = TextLayout(text, tried, wrapWidth);
        }
    }
}

void Text::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    tint.a *= color.a;  // The rest of the colour is in the layout, where it leaves the outline alone.
    const Box area = Rect::Of(*object);
    const auto& shown = Layout();
    if (!isCut) return shown.Draw(painter, toScreen, area, tint, maxVisibleCharacters);

    // Cut on the axis that it is held to, and left free on the other as ever.
    Box cut = area;
    const int free = wrap ? 0 : 1;
    const float slack = shown.Size()[free] + size;
    cut.min[free] -= slack;
    cut.max[free] += slack;
    painter.PushClip(Transformed(toScreen, cut));
    shown.Draw(painter, toScreen, area, tint, maxVisibleCharacters);
    painter.PopClip();
}

}  // namespace Engine
