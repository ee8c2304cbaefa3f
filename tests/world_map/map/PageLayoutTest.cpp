/*
 * Checks that a level and a height lead to the same page.
 */
#include "world_map/PageLayout.h"

#include <gtest/gtest.h>

namespace {

const PageLayout kLayout({12, 1000}, {{15, 1500}, {16, 1600}, {17, 1700}});

TEST(PageLayout, PagesFollowEachOtherInACycle)
{
    const struct {
        int index, start, bottom;
    } pages[] = {{0, 12, 1000}, {1, 27, 2500}, {2, 43, 4100}, {3, 60, 5800}, {7, 123, 12100}};
    for (const auto& [index, start, bottom] : pages) {
        SCOPED_TRACE(index);
        EXPECT_EQ(kLayout.startLevelOf(index), start);
        EXPECT_EQ(kLayout.bottomOf(index), bottom);
        // Levels are counted here without the 12 below page 0. Page 7 follows two rounds of 48
        // levels and one page of 15, 111 in all, so level 112 lies on it and 111 still on page 6.
        EXPECT_EQ(kLayout.indexWithLevel(start - 12 + 1), index);
        EXPECT_EQ(kLayout.indexAtHeight(bottom + 1), index);
        // The edge itself belongs to the page below.
        EXPECT_EQ(kLayout.indexWithLevel(start - 12), std::max(index - 1, 0));
        EXPECT_EQ(kLayout.indexAtHeight(bottom), std::max(index - 1, 0));
    }
}

TEST(PageLayout, EmptyPagesAreSteppedOver)
{
    // Levels 1 to 5 fill page 1, so level 6 passes the empty pages 2 and 3 and lands on page 4.
    EXPECT_EQ(PageLayout({7, 100}, {{0, 0}, {5, 100}, {0, 0}}).indexWithLevel(6), 4);
    EXPECT_EQ(PageLayout({}, {{}, {}, {}}).indexAtHeight(500), 0);
}

} // namespace
