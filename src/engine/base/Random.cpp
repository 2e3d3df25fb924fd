/*
 * Draws numbers from two separately seeded generators, so that cosmetic draws leave the game's
 * sequence alone.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/Global.h"

namespace Engine::Random {
namespace {

struct Streams {
    std::mt19937_64 game;
    std::mt19937_64 cosmetic;
};

// The standard distributions differ between libraries; this does not.
float Draw(std::mt19937_64& stream, float low, float high) {
    constexpr float Largest24Bits = (1 << 24) - 1;
    // The top 24 bits fit a float exactly, and dividing by their largest value lets both ends
    // occur.
    return low + (high - low) * (float(stream() >> 40) / Largest24Bits);
}

}  // namespace

void Seed(std::uint64_t seed) {
    Global<Streams>().game.seed(seed);
    Global<Streams>().cosmetic.seed(~seed);
}

float Range(float low, float high) {
    return Draw(Global<Streams>().game, low, high);
}

int Integer(int low, int high) {
    // An empty range uses up no draw. The 64-bit difference cannot overflow.
    return high <= low ? low : low + int(Global<Streams>().game() % std::uint64_t(std::int64_t(high) - low));
}

float Cosmetic(float low, float high) {
    return Draw(Global<Streams>().cosmetic, low, high);
}

}  // namespace Engine::Random
