// Vectors, 2D transforms and colours. x points right, y up; angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;

inline constexpr float LargestFloat = std::numeric_limits<float>::max();
inline constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Unlike std::clamp, defined when `low` is above `high`: the low bound is tested first.
inline float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

/// An affine transform, as the images of the two axes and of the origin.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then rotates, then moves.
    static Matrix From(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});

    Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// The transform that applies `inner` first.
    Matrix operator*(const Matrix& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    /// A transform that flattens the plane has none; it gives one that maps everything to the origin.
    Matrix Inverse() const;
    float Rotation() const { return std::atan2(xAxis.y, xAxis.x) / RadiansPerDegree; }
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
};

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHtml(std::string_view text);

    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace Engine
