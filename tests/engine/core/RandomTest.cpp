/*
 * Checks the random functions against a known value and at the ends of their range.
 */
#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

using namespace engine;

TEST(Random, IsTheStandardTwisterAndReachesBothBounds)
{
    // This is the default seed of std::mt19937, whose first output is the number below.
    seedRandom(5489);
    EXPECT_EQ(randomBits(), 3499211612u);

    std::set<int> seen;
    // The bounds are passed in reverse, and both must still turn up.
    for (int i = 0; i < 200; ++i)
        seen.insert(randomInt(2, -1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_NE(randomInt(INT_MIN, INT_MAX), randomInt(INT_MIN, INT_MAX));
}
