/*
 * Shows where a view stands in longer content: `follow` sizes and places the bar, then starts its
 * fade anew.
 */
#include "engine/widget/ScrollBar.h"

#include "engine/action/Actions.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color4B kColor{52, 65, 87, 0};
constexpr uint8_t kShownOpacity = 128;
constexpr float kThickness = 8;
constexpr float kShownSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;

} // namespace

ScrollBar::ScrollBar(int axis) : _axis(axis)
{
    initWithColor(kColor, 0, 0);
}

void ScrollBar::follow(Size view, Size content, Vec2 contentPosition, Vec2 margin)
{
    const float viewLength = view.toVec2()[_axis], contentLength = content.toVec2()[_axis];
    const float track = viewLength - 2 * margin.y;
    if (contentLength <= viewLength || track <= 0)
        return setOpacity(0);

    // Both numbers are negative once scrolled: at -150, with a view of 300 and content of 900, the
    // share is -150 / -600 = 0.25. The clamp holds the bar in its track when the content is pulled
    // past an end.
    const float share = std::clamp(contentPosition[_axis] / (viewLength - contentLength), 0.f, 1.f);
    Vec2 size(kThickness), position(view.width - margin.x - kThickness, margin.x);
    size[_axis] = std::max(track * viewLength / contentLength, kThickness);
    position[_axis] = margin.y + share * (track - size[_axis]);
    setContentSize(Size(size));
    setPosition(position);

    setOpacity(kShownOpacity);
    // A fade left from an earlier call would otherwise dim the bar while the scrolling goes on.
    stopAllActions();
    runAction(act::sequence({act::delay(kShownSeconds), act::fadeTo(kFadeSeconds, 0)}));
}

} // namespace engine
