#include "engine/core/Random.h"

#include <random>
#include <utility>

namespace engine {
namespace {

std::mt19937& generator()
{
    static std::mt19937 shared{std::random_device()()};
    return shared;
}

} // namespace

void seedRandom(uint32_t seed)
{
    generator().seed(seed);
}

uint32_t randomBits()
{
    return uint32_t(generator()());
}

// The standard distributions are not used, because each library computes them its own way.
int randomInt(int low, int high)
{
    if (low > high)
        std::swap(low, high);
    const uint64_t span = uint64_t(int64_t(high) - low) + 1;
    return int(low + int64_t((randomBits() * span) >> 32));
}

float randomFraction()
{
    return float(randomBits()) * 0x1p-32f;
}

float randomFloat(float low, float high)
{
    return low + (high - low) * (float(randomBits() >> 8) * 0x1p-24f);
}

} // namespace engine
