// All chance in the game, so that one seed gives one game.
#pragma once

#include <cstdint>

namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From `low` to `high`, both included.
float Range(float low, float high);
/// From `low` up to, but without, `high`.
int Integer(int low, int high);
/// Like Range, from a stream of its own. For looks only, whose number of draws may depend on the frame rate.
float Cosmetic(float low, float high);

}  // namespace Engine::Random
