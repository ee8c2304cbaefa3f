/*
 * Lays out several bars in a row and spreads one percentage over them. initWith puts the segments
 * in the order that they fill, and setPercentage walks them in that order, filling those it passes
 * and stopping at the one that holds the value. An optional indicator is moved to the end of the
 * fill.
 */
#include "board_view/motion/MultiProgressTimer.h"

#include "engine/scene/drawn/ProgressTimer.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace {

constexpr float kWhole = 100;

} // namespace

MultiProgressTimer* MultiProgressTimer::create(const std::vector<SubProgressConfig>& configs, Direction direction,
                                               Node* indicator)
{
    auto* timer = engine::makeAutoreleased<MultiProgressTimer>();
    timer->initWith(configs, direction, indicator);
    return timer;
}

bool MultiProgressTimer::initWith(const std::vector<SubProgressConfig>& configs, Direction direction, Node* indicator)
{
    // Stored first, since axis() and createBar read it.
    _direction = direction;
    _indicator = indicator;

    const int along = axis();
    const int across = 1 - along;
    Vec2 size{0, 0};
    Vec2 place{0, 0};
    for (const SubProgressConfig& config : configs) {
        engine::ProgressTimer* bar = createBar(config.frameName);
        bar->setPosition(place);
        addChild(bar);
        _segments.push_back({bar, config.share, false, config.onFull});

        const Vec2 extent = bar->getContentSize().toVec2();
        size[along] += extent[along];
        size[across] = std::max(size[across], extent[across]);
        // Bars start at whole coordinates: two that are 10.5 long start at 0 and 10. setPercentage
        // truncates its running start likewise.
        place[along] = std::trunc(place[along] + extent[along]);
    }
    if (!isPositiveSequence(direction))
        std::ranges::reverse(_segments);

    setContentSize(engine::Size(size));
    setAnchorPoint({0.5f, 0.5f});
    if (indicator) {
        indicator->setPosition(size.x / 2, 0);
        addChild(indicator);
    }
    return true;
}

engine::ProgressTimer* MultiProgressTimer::createBar(const std::string& frameName) const
{
    Vec2 fillAxis{0, 0};
    fillAxis[axis()] = 1;

    auto* bar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(frameName));
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setBarChangeRate(fillAxis);
    // The fill grows from the midpoint, so this is the end where the direction starts.
    bar->setMidpoint(isPositiveSequence(_direction) ? Vec2(0, 0) : fillAxis);
    bar->setAnchorPoint({0, 0});
    return bar;
}

// With shares of 40 and 60, a value of 70 fills the first and leaves 30, which is 30 * (100 / 60)
// = 50 percent of the second.
void MultiProgressTimer::setPercentage(float percentage)
{
    _percentage = percentage;
    const float sign = isPositiveSequence(_direction) ? 1 : -1;
    float start = sign > 0 ? 0 : std::trunc(getContentSize().toVec2()[axis()]);
    for (SubProgressTimer& segment : _segments) {
        const float length = sign * segment.bar->getContentSize().toVec2()[axis()];
        // A value exactly at the segment's end stops here, so onFull waits until the end is
        // passed.
        if (percentage <= segment.share) {
            segment.bar->setPercentage(segment.share > 0 ? percentage * (kWhole / segment.share) : 0);
            placeIndicator(start + length * segment.bar->getPercentage() / kWhole);
            return;
        }
        start = std::trunc(start + length);
        percentage -= segment.share;
        // Each time, not only when it first fills: a segment part-filled before a jump past it would keep a hole.
        segment.bar->setPercentage(kWhole);
        // The flag is set before the callback runs and is never cleared, so refilling after a drop
        // does not call it again.
        if (!std::exchange(segment.isFull, true) && segment.onFull)
            segment.onFull();
    }
}

void MultiProgressTimer::placeIndicator(float distance)
{
    if (!_indicator)
        return;
    Vec2 position = _indicator->getPosition();
    position[axis()] = distance;
    _indicator->setPosition(position);
}
