// Text in a widget's rectangle: a term of the localization table, or a literal such as a number. What is too long for
// the rectangle shrinks, down to half its size; what does not fit even then reads from its start and is cut at the
// rectangle's edge. In a rectangle without size it is aligned on the object and never wraps, shrinks or is cut.
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/TextLayout.h"

namespace Engine {

class Text : public Drawable {
public:
    static constexpr int AllCharacters = TextLayout::AllCharacters;

    void Describe(Fields& fields) override;

    /// What is shown, in UTF-8.
    const std::string& Content() const { return text; }
    /// Shows a literal, and forgets the term.
    void SetText(std::string literal);
    const std::string& Term() const { return term; }
    void SetTerm(std::string newTerm);
    int CharacterCount() const;

    /// As it is drawn now: wrapped, and shrunk to fit.
    const TextLayout& Layout();

    float size = 32;                           ///< Layout units.
    int maxVisibleCharacters = AllCharacters;  ///< The rest keep their room.

private:
    void OnCreated() override;
    void OnReused() override { Translate(); }
    void OnDraw(Painter& painter, const Matrix& toScreen, Color tint) override;
    void Translate();

    std::string term;
    std::string text;
    TextStyle style;  ///< But for its size and colour.
    bool wrap = false;
    bool shrinkToFit = true;  ///< When off, the text is cut at its own size.

    TextLayout layout;
    bool isCut = false;  ///< It did not fit at its smallest.
    std::tuple<std::string, TextStyle, Vec2> laidOutFor;
};

}  // namespace Engine
