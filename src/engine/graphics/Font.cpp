#include "engine/graphics/Font.h"

#include <fmt/core.h>
#include <stb_truetype.h>

#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Errors.h"

namespace Engine {
namespace {

constexpr int PageSide = 1024;
constexpr int SpareRows = 256;  ///< For the new glyphs of one frame, so that they seldom need a second page.

/// Close enough together that shrinking to the wanted size stays sharp, and few, so that pulsing text makes few.
constexpr int RasterSizes[] = {16, 22, 28, 36, 46, 60, 78, 100, 136};

/// stb_truetype trusts every offset in the file, so a damaged one must not reach it. The table directory and every
/// table must lie in the file, and its words must add up to the sum that the head table's checksum adjustment gives
/// every whole font.
void CheckIsWhole(const std::vector<unsigned char>& file) {
    constexpr std::size_t DirectoryStart = 12, RecordSize = 16;
    constexpr std::uint32_t WholeSum = 0xB1B0AFBA;
    const auto fail = [](std::size_t at, const char* problem) {
        throw ContentError(fmt::format("font.otf at byte {}: {}", at, problem));
    };
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = at; byte < at + 4; ++byte) value = value << 8 | (byte < file.size() ? file[byte] : 0);
        return value;
    };

    if (file.size() < DirectoryStart) fail(file.size(), "it ends before its table directory");
    const std::size_t tables = word(4) >> 16;
    const std::size_t directoryEnd = DirectoryStart + tables * RecordSize;
    if (directoryEnd > file.size()) fail(4, "its table directory runs past the end of the file");
    for (std::size_t record = DirectoryStart; record < directoryEnd; record += RecordSize) {
        if (std::uint64_t(word(record + 8)) + word(record + 12) > file.size()) {
            fail(record, "this table runs past the end of the file");
        }
    }
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < file.size(); at += 4) sum += word(at);
    if (sum != WholeSum) throw ContentError("font.otf: it is damaged, as its words do not add up to its checksum");
}

}  // namespace

/// How much of each texel the ink covers, from 0 to 255.
struct Font::Mask {
    Mask(int width, int height) : width(width), height(height), coverage(width * height) {}

    /// Runs a round pen along the edge of the ink, and `drop` texels below it. There must be room for that.
    void Grow(float radius, float drop) {
        const int reach = int(std::ceil(radius));
        std::vector<std::pair<int, int>> pen;  // Offsets, each with how far inside the pen it is, in 255ths.
        for (int y = -reach; y <= reach + int(std::ceil(drop)); ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const float depth = radius - std::hypot(float(x), y - Clamp(float(y), 0, drop));
                if (depth > -1) pen.emplace_back(y * width + x, int(depth * 255));
            }
        }
        const auto ink = coverage;
        for (int at = 0; at < width * height; ++at) {
            if (!ink[at] || (ink[at - 1] & ink[at + 1] & ink[at - width] & ink[at + width]) == 255) continue;
            for (const auto& [offset, depth] : pen) {
                auto& texel = coverage[at + offset];
                if (texel < 255) texel = std::clamp<int>(depth + ink[at], texel, 255);
            }
        }
    }

    int width, height;
    std::vector<std::uint8_t> coverage;
};

Font::Font() : face(std::make_unique<stbtt_fontinfo>()) {
    const auto bytes = Assets::Read(Assets::Require("font.otf"), "font.otf");
    file.assign(bytes.begin(), bytes.end());
    CheckIsWhole(file);
    if (!stbtt_InitFont(face.get(), file.data(), 0)) throw ContentError("font.otf: it is not a font");
}

Font::~Font() = default;

float Font::Advance(char32_t code, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace({code, next});
    if (isNew) {
        int advance = 0;
        stbtt_GetCodepointHMetrics(face.get(), code, &advance, nullptr);
        advance += stbtt_GetCodepointKernAdvance(face.get(), code, next);
        entry->second = advance * stbtt_ScaleForMappingEmToPixels(face.get(), 1);
    }
    return entry->second;
}

int Font::RasterSize(float pixels) {
    return *std::lower_bound(std::begin(RasterSizes), std::end(RasterSizes) - 1, pixels);
}

const Sprite::Frame& Font::Glyph(char32_t code, int size, float outline, float drop) {
    const auto [entry, isNew] = glyphs.try_emplace({code, size, outline, drop});
    auto& frame = entry->second;
    if (!isNew) return frame;

    const float scale = stbtt_ScaleForMappingEmToPixels(face.get(), float(size));
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetCodepointBitmapBox(face.get(), code, scale, scale, &left, &top, &right, &bottom);
    if (code <= ' ' || left >= right) return frame;

    const float radius = Clamp(outline, 0, 1) * size;
    const float smear = Clamp(drop, 0, 1) * size;
    const int margin = int(std::ceil(radius)) + 1;
    Mask mask(right - left + 2 * margin, bottom - top + 2 * margin + int(std::ceil(smear)));
    stbtt_MakeCodepointBitmap(face.get(), &mask.coverage[margin * mask.width + margin], right - left, bottom - top,
                              mask.width, scale, scale, code);
    if (radius > 0) mask.Grow(radius, smear);

    const Vec2 topLeft(left - margin, margin - top);
    frame.bounds = {topLeft - Vec2(0, mask.height), topLeft + Vec2(mask.width, 0)};
    Store(mask, frame);
    return frame;
}

void Font::Store(const Mask& mask, Sprite::Frame& frame) {
    if (shelfX + mask.width > PageSide) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (pages.empty() || shelfY + mask.height > PageSide) {
        auto& page = *pages.emplace_back(std::make_shared<Texture>());
        page.width = page.height = PageSide;
        shelfX = shelfY = shelfHeight = 0;
    }
    auto& page = *pages.back();
    page.patches.push_back({shelfX, shelfY, mask.width, mask.height, mask.coverage});

    frame.texture = &page;
    frame.uv = {Vec2(shelfX, shelfY) / page.Size(), Vec2(shelfX + mask.width, shelfY + mask.height) / page.Size()};
    shelfX += mask.width;
    shelfHeight = std::max(shelfHeight, mask.height);
}

void Font::Trim() {
    if (pages.empty()) return;
    const int usedRows = int(pages.size() - 1) * PageSide + shelfY + shelfHeight;
    if (neededRows == 0) neededRows = usedRows;
    if (usedRows <= std::max(2 * neededRows, PageSide - SpareRows)) return;
    neededRows = 0;
    glyphs.clear();
    pages.clear();
}

}  // namespace Engine
