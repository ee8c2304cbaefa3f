#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <cstdint>

/// A small generator that repeats from its seed.
class QURandomObject : public engine::Ref {
public:
    static QURandomObject* create() { return engine::makeAutoreleased<QURandomObject>(); }

    void randSeed(int seed) { _seed = uint32_t(seed); }

    /// From 0 to 32,767.
    int rand()
    {
        _seed = _seed * 214013 + 2531011;
        return int(_seed >> 16 & 0x7fff);
    }

    /// Both bounds are included, and may come in either order.
    int rand(int a, int b)
    {
        const int64_t low = std::min(a, b);
        return int(low + rand() % (std::max(a, b) - low + 1));
    }

private:
    uint32_t _seed = 0;
};
