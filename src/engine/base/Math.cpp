/*
 * Builds and inverts affine transforms as axis images, and reads hexadecimal colour text into
 * channels from 0 to 1.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <cstdint>

namespace Engine {

Matrix Matrix::From(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Direction(rotation);
    // The y axis is the x axis turned a quarter: at 90 degrees they are (0, 1) and (-1, 0).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Matrix Matrix::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Matrix inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Comes after the axes, because it sends the old origin through them to find what cancels it.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Refuses stray characters. No digits, or too many, can pass, but match no length below.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return {};

    // For "#f80" the channels are 15/15, 8/15 and 0/15.
    const auto channel = [&](int shift, std::uint32_t full) { return float(bits >> shift & full) / float(full); };
    if (text.size() == 3) return Color{channel(8, 15), channel(4, 15), channel(0, 15)};
    if (text.size() == 6) return Color{channel(16, 255), channel(8, 255), channel(0, 255)};
    if (text.size() == 8) return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    return {};
}

}  // namespace Engine
