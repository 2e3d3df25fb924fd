// Text in the game's one typeface, broken into lines and ready to draw. Measuring needs no window.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Names.h"

namespace Engine {

class Painter;

NAMED_ENUM(TextAlign, Left, Center, Right)
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom)

struct TextStyle {
    float size = 32;  ///< The height of the type, in the caller's units.
    Color color;
    float outline = 0.11f;  ///< Its width as a share of `size`; 0 for none.
    float drop = 0.06f;     ///< How far the outline is repeated below, as a share of `size`.
    Color outlineColor{0.169f, 0.09f, 0.22f};
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineHeight = 1.15f;  ///< As a share of `size`.

    bool operator==(const TextStyle&) const = default;
};

/// Keep one for as long as its text, style and width stay the same.
class TextLayout {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    TextLayout() = default;
    /// Lines break at '\n', and at spaces (failing that, anywhere) where they would be wider than `wrapWidth`.
    TextLayout(std::string_view utf8, const TextStyle& style, float wrapWidth = LargestFloat);

    /// Without the outline.
    Vec2 Size() const;
    int LineCount() const { return int(lineWidths.size()); }
    /// Spaces and line breaks included.
    int CharacterCount() const { return int(characters.size()); }

    /// Aligned in `area`, which it may overflow. Characters beyond the first `visibleCharacters` only keep their room.
    void Draw(Painter& painter, const Matrix& toScreen, const Box& area, Color tint = {},
              int visibleCharacters = AllCharacters) const;

private:
    struct Character {
        char32_t code;
        int line = 0;
        float x = 0;  ///< From the start of its line.
    };

    TextStyle style;
    std::vector<Character> characters;
    std::vector<float> lineWidths;
};

}  // namespace Engine
