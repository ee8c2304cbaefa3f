/*
 * Converts between page indices and levels or heights by dividing into whole cycles and walking
 * through part of one; sumBelow goes from index to amount, indexHolding the other way.
 */
#include "world_map/PageLayout.h"

PageLayout::PageLayout(Page first, std::vector<Page> cycle) : _first(first), _cycle(std::move(cycle))
{
    for (const Page& page : _cycle) {
        _cycleHeight += page.height;
        _cycleLevelCount += page.levelCount;
    }
}

int PageLayout::startLevelOf(int index) const
{
    return sumBelow(index, &Page::levelCount, _cycleLevelCount);
}

int PageLayout::bottomOf(int index) const
{
    return sumBelow(index, &Page::height, _cycleHeight);
}

int PageLayout::indexWithLevel(int offset) const
{
    return indexHolding(offset, &Page::levelCount, _cycleLevelCount);
}

int PageLayout::indexAtHeight(int y) const
{
    return indexHolding(y - _first.height, &Page::height, _cycleHeight);
}

int PageLayout::sumBelow(int index, int Page::*measure, int perCycle) const
{
    // With 7 levels on the first page and a cycle of 10, 12 and 14, index 4 gives 7 + 36 + 10 =
    // 53.
    int sum = _first.*measure + index / pagesPerCycle() * perCycle;
    for (int page = 0; page < index % pagesPerCycle(); ++page)
        sum += _cycle[std::size_t(page)].*measure;
    return sum;
}

/// `amount` counts from 1 at the bottom of the repeated pages.
int PageLayout::indexHolding(int amount, int Page::*measure, int perCycle) const
{
    if (amount < 1 || perCycle < 1)
        return 0;
    // In the same cycle, amount 47 gives index 3 and a rest of 10, which the page of 10 uses up:
    // the answer is 4.
    int index = (amount - 1) / perCycle * pagesPerCycle();
    int rest = (amount - 1) % perCycle;
    for (auto page = _cycle.begin(); rest >= *page.*measure; ++page, ++index)
        rest -= *page.*measure;
    return index;
}
