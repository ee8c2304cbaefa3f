/*
 * Feeds frame times to the pacer and counts the fixed steps it hands back, at even frame rates,
 * uneven ones and after a long stall.
 */
#include "host/desktop/StepPacer.h"

#include <gtest/gtest.h>

using host::StepPacer;

namespace {

constexpr StepPacer::Seconds kInterval{1.0 / 60};

TEST(StepPacer, MakesSixtyStepsASecondOnAnyMonitor)
{
    for (const int rate : {20, 30, 50, 60, 75, 144}) {
        StepPacer pacer(kInterval);
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame)
            steps += pacer.advance(StepPacer::Seconds(1.0 / rate));
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
}

TEST(StepPacer, JitterNeitherSkipsNorDoublesAStep)
{
    StepPacer pacer(kInterval);
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(pacer.advance(kInterval * (frame % 2 ? 1.1 : 0.9)), 1);
}

TEST(StepPacer, CatchesUpFourStepsAndForgetsTheRest)
{
    StepPacer pacer(kInterval);
    // Five seconds hold 300 steps; had the other 296 been kept, the next half interval would give
    // steps too.
    EXPECT_EQ(pacer.advance(std::chrono::seconds(5)), 4);
    EXPECT_EQ(pacer.advance(kInterval / 2), 0);
    EXPECT_EQ(pacer.untilNextStep(), kInterval / 2);
}

} // namespace
