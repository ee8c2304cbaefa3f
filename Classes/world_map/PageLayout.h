#pragma once

#include <vector>

/// The arithmetic of a first page with an endless cycle of pages above it. Indices count the repeated pages from 0.
/// Every answer takes the same time however far up it lies.
class PageLayout {
public:
    struct Page {
        int levelCount = 0;
        int height = 0;
    };

    PageLayout() = default;
    PageLayout(Page first, std::vector<Page> cycle);

    /// The level before the page's first.
    int startLevelOf(int index) const;
    int bottomOf(int index) const;
    /// `offset` is 1 for the first level beyond the first page.
    int indexWithLevel(int offset) const;
    /// 0 on the first page too.
    int indexAtHeight(int y) const;

private:
    int pagesPerCycle() const { return int(_cycle.size()); }
    int sumBelow(int index, int Page::*measure, int perCycle) const;
    int indexHolding(int amount, int Page::*measure, int perCycle) const;

    Page _first;
    std::vector<Page> _cycle;
    int _cycleHeight = 0;
    int _cycleLevelCount = 0;
};
