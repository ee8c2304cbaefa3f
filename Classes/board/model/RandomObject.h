#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

/// The board's own generator: a level's seed fixes its whole sequence.
class RandomObject {
public:
    static std::shared_ptr<RandomObject> create() { return std::make_shared<RandomObject>(); }

    void randSeed(int value) { seed = uint32_t(value); }

    /// 0 to 32767.
    int rand()
    {
        seed = seed * kMultiplier + kIncrement;
        return int((seed >> 16) & 0x7fff);
    }

    /// Between the two bounds, both included, which may come in either order.
    int rand(int a, int b)
    {
        const int64_t low = std::min(a, b);
        return int(low + rand() % (std::max(a, b) - low + 1));
    }

    uint32_t seed = 0;

private:
    static constexpr uint32_t kMultiplier = 214013;
    static constexpr uint32_t kIncrement = 2531011;
};
