/*
 * Breaks UTF-8 text into lines once, then draws it as often as asked. The constructor decodes the
 * bytes, finds where each line ends and stores every character's line and distance from the line's
 * start, with one width per line. Alignment is left to Draw, so one layout fits areas of different
 * sizes. Draw turns the stored places into glyph quads, the outlines of the whole text before its
 * letters, so that no outline covers a neighbouring letter.
 */
#include "engine/graphics/TextLayout.h"

#include <bit>

#include "engine/base/Global.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Painter.h"

namespace Engine {
namespace {

/// So that text wrapped at exactly its own width does not break.
constexpr float WrapTolerance = 0.01f;

/// Malformed bytes become question marks.
std::u32string Decode(std::string_view utf8) {
    std::u32string codes;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = std::uint8_t(utf8[at++]);
        // The leading ones give the sequence's length: 0 for ASCII, 2 to 4 for longer ones, 1 for
        // a stray continuation byte. The bytes C3 A9 give 2, start the code at 3 and end as 3 << 6
        // | 0x29 = 0xE9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int read = length == 0 ? 0 : 1;
        // A byte that does not continue the sequence stays unread, so the next round takes it as a
        // lead.
        for (; read < length && at < utf8.size() && (utf8[at] & 0xc0) == 0x80; ++read) {
            code = code << 6 | (utf8[at++] & 0x3f);
        }
        codes += read == length && length != 1 && length <= 4 ? code : U'?';
    }
    return codes;
}

}  // namespace

TextLayout::TextLayout(std::string_view utf8, const TextStyle& style, float wrapWidth) : style(style) {
    auto& font = Global<Font>();
    const auto codes = Decode(utf8);
    // For the last character, `at + 1` reads the string's terminating zero, which operator[]
    // permits.
    const auto advance = [&](std::size_t at) { return font.Advance(codes[at], codes[at + 1]) * style.size; };

    for (std::size_t start = 0; start < codes.size();) {
        // Spaces at the end of a line hang over it.
        std::size_t end = start, afterSpace = 0;
        // A '\n' belongs to the line that it ends. With advances of 10 and a wrap width of 35, "ab
        // cd" overflows at the c (30 + 10), so `end` returns to 3 and the next line starts there.
        for (float x = 0; end < codes.size() && (end == start || codes[end - 1] != '\n'); x += advance(end++)) {
            if (codes[end] <= ' ') {
                afterSpace = end + 1;
            } else if (end > start && x + advance(end) > wrapWidth + WrapTolerance) {
                // Without a space the line ends right here. The test for `end > start` gives each
                // line at least one character, or a very narrow width would loop forever.
                if (afterSpace) end = afterSpace;
                break;
            }
        }
        float width = 0;
        for (float x = 0; start < end; x += advance(start++)) {
            // The line's width is pushed only afterwards, so LineCount() is still this line's own
            // index.
            characters.push_back({codes[start], LineCount(), x});
            if (codes[start] > ' ') width = x + advance(start);
        }
        lineWidths.push_back(width);
    }
}

Vec2 TextLayout::Size() const {
    // The maximum of an empty range is undefined.
    if (lineWidths.empty()) return {0, 0};
    return {std::ranges::max(lineWidths), LineCount() * style.lineHeight * style.size};
}

void TextLayout::Draw(Painter& painter, const Matrix& toScreen, const Box& area, Color tint,
                      int visibleCharacters) const {
    const float linePitch = style.lineHeight * style.size;
    // The alignment counts halves of the free height, 0 to 2: text 40 high in the middle of an
    // area of 100 starts 30 below its top.
    const float top = area.max.y - (area.Size().y - Size().y) * int(style.verticalAlign) / 2;
    const auto leftOf = [&](float width) { return area.min.x + (area.Size().x - width) * int(style.align) / 2; };
    const Vec2 topLeft{leftOf(Size().x), top};
    // One type size of margin on each side leaves room for the outline and its drop.
    const Box reach{topLeft - Vec2(0, Size().y) - style.size, topLeft + Vec2(Size().x, 0) + style.size};
    if (tint.a * style.color.a <= 0 || !painter.IsVisible(toScreen, reach)) return;

    auto& font = Global<Font>();
    const Vec2 stretch = toScreen.Scale();
    const int rasterSize = Font::RasterSize(style.size * std::max(stretch.x, stretch.y));
    const float unitsPerTexel = style.size / rasterSize;
    // Puts the middle of the capitals at the middle of the line's height.
    const float firstBaseline = top - (linePitch + Font::CapHeight * style.size) / 2;
    const auto shown = std::span(characters).first(std::clamp(visibleCharacters, 0, CharacterCount()));

    const auto drawPass = [&](float outline, float drop, Color color) {
        for (const auto& [code, line, x] : shown) {
            const Vec2 pen{leftOf(lineWidths[line]) + x, firstBaseline - line * linePitch};
            const Sprite glyph(font.Glyph(code, rasterSize, outline, drop));
            const Box& bounds = glyph.Bounds();
            painter.Draw(glyph, toScreen, {pen + bounds.min * unitsPerTexel, pen + bounds.max * unitsPerTexel}, color);
        }
    };
    if (style.outline > 0) {
        // It lies under the letters too, so it must fade ahead of them or it would darken them.
        Color edge = style.outlineColor * tint;
        // With a tint of alpha 0.5 and opaque colours, the letters get 0.5 and the outline 0.25.
        edge.a *= tint.a * style.color.a * style.color.a;
        drawPass(style.outline, style.drop, edge);
    }
    drawPass(0, 0, style.color * tint);
}

}  // namespace Engine
