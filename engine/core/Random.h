#pragma once

#include <cstdint>

/// The shared MT19937. Its draws are the same on every platform. Game thread only.
namespace engine {

void seedRandom(uint32_t seed);
uint32_t randomBits();
/// Both bounds are included, and may come in either order.
int randomInt(int low, int high);
/// From 0 to 1, both included: one whole draw, scaled.
float randomFraction();
float randomFloat(float low, float high);

} // namespace engine
