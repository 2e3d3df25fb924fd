// Cuts the sprites out of an SVG sheet; docs/formats.md describes the sheets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Baker {

/// Premultiplied 0xAARRGGBB texels, row by row from the top.
struct Picture {
    Picture(int width = 0, int height = 0) : width(width), height(height), texels(std::size_t(width) * height) {}

    std::uint32_t& At(int x, int y) { return texels[std::size_t(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return texels[std::size_t(y) * width + x]; }

    int width, height;
    std::vector<std::uint32_t> texels;
};

/// In art pixels, y down.
struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Cutout {
    std::string name;
    Picture picture;
    Rectangle bounds;               ///< Relative to the pivot.
    std::array<double, 4> slice{};  ///< Left, top, right, bottom.
};

/// Throws, naming the file, when the sheet is malformed.
std::vector<Cutout> CutSheet(const std::filesystem::path& svg);

/// The whole document as a square picture.
Picture RenderWhole(const std::filesystem::path& svg, int size);

}  // namespace Baker
