// The game's one typeface: its measures, and pictures of its glyphs, which are made as they are needed.
#pragma once

#include <map>
#include <tuple>

#include "engine/graphics/Sprite.h"

struct stbtt_fontinfo;

namespace Engine {

/// Use it through Global<Font>().
class Font {
public:
    /// The height of a capital, as a share of the type's size.
    static constexpr float CapHeight = 0.73f;

    Font();
    ~Font();

    /// How far the pen moves from `code` to `next`, as a share of the type's size.
    float Advance(char32_t code, char32_t next);

    /// The size that glyphs are made in, for type of that many pixels.
    static int RasterSize(float pixels);
    /// A white picture of the glyph, grown by `outline` and smeared down by `drop`, both shares of the size. Its
    /// bounds are pixels from the pen on the baseline; a blank has no texture. It is good until Trim.
    const Sprite::Frame& Glyph(char32_t code, int size, float outline, float drop);

    /// Forgets the pictures once their page is nearly full of old ones. Call it between every two frames.
    void Trim();

    /// The font file, which has been checked to be whole.
    const std::vector<unsigned char>& File() const { return file; }

private:
    struct Mask;

    void Store(const Mask& mask, Sprite::Frame& frame);

    std::vector<unsigned char> file;
    std::unique_ptr<stbtt_fontinfo> face;
    std::map<std::pair<char32_t, char32_t>, float> advances;
    std::map<std::tuple<char32_t, int, float, float>, Sprite::Frame> glyphs;

    // Glyphs fill the last page shelf by shelf.
    std::vector<std::shared_ptr<Texture>> pages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    int neededRows = 0;  ///< What the first frame after the last forgetting filled.
};

}  // namespace Engine
