// The luck of the stress commands. It is apart from the game's, so that a replay needs none of it.
#pragma once

#include <cmath>
#include <random>

namespace Playtest {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : stream(seed) {}

    /// From 0 up to, but without, `count`.
    int Below(std::size_t count) { return int(stream() % count); }
    double Between(double low, double high) { return std::lerp(low, high, double(stream() >> 11) * 0x1p-53); }
    /// Like Between, but every order of magnitude is as likely as the next.
    double Magnitude(double low, double high) { return low * std::pow(high / low, Between(0, 1)); }
    bool Chance(double probability) { return Between(0, 1) < probability; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937_64 stream;
};

}  // namespace Playtest
