#include "engine/widgets/Text.h"

#include "engine/localization/Localization.h"
#include "engine/widgets/Rect.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.94f;
constexpr float SmallestSize = 8;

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
    for (TextStyle tried = style;; tried.size *= ShrinkStep) {
        layout = TextLayout(text, tried, wrap && room.x > 0 ? room.x : LargestFloat);
        if (!shrinkToFit || room.x <= 0 || tried.size < SmallestSize || !overflows()) return layout;
    }
}

void Text::OnDraw(Painter& painter, const Matrix& toScreen, Color tint) {
    tint.a *= color.a;  // The rest of the colour is in the layout, where it leaves the outline alone.
    Layout().Draw(painter, toScreen, Rect::Of(*object), tint, maxVisibleCharacters);
}

}  // namespace Engine
