/*
 * Fits the frame into the surface, scales design units to the frame, and converts points between
 * the three systems. Nothing derived is stored: each result is worked out from the sizes held at
 * the time, so the setters may be called in any order. Touches come in as frame points and go to
 * the dispatcher in design units.
 */
#include "engine/scene/View.h"

#include "engine/input/EventDispatcher.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

View::View(std::string name, Size frameSize) : _name(std::move(name)), _frameSize(frameSize) {}

void View::setDesignResolution(Size size, FitPolicy policy)
{
    _designResolution = size;
    _policy = policy;
}

float View::getScale() const
{
    if (_designResolution.isEmpty() || _frameSize.isEmpty())
        return 1;
    return _policy == FitPolicy::FixedWidth ? _frameSize.width / _designResolution.width
                                            : _frameSize.height / _designResolution.height;
}

Size View::getDesignSize() const
{
    if (_designResolution.isEmpty() || _frameSize.isEmpty())
        return _frameSize;
    const auto [width, height] = _designResolution;
    // A 960 by 640 design on a 1920 by 1080 frame becomes 960 by 540 with FixedWidth, at scale 2.
    return _policy == FitPolicy::FixedWidth ? Size(width, width * _frameSize.height / _frameSize.width)
                                            : Size(height * _frameSize.width / _frameSize.height, height);
}

Rect View::getViewport() const
{
    if (_frameSize.isEmpty())
        return {};
    const Vec2 surface = getSurfaceSize().toVec2();
    const Vec2 room = surface / _frameSize.toVec2();
    // The tighter side decides: a 2000 by 1000 frame on a 1000 by 800 surface shows as 1000 by
    // 500, starting at (0, 150). At least one pixel a side keeps surfaceToFrame() from dividing by
    // zero.
    const Vec2 size = glm::max(glm::round(_frameSize.toVec2() * std::min(room.x, room.y)), 1.0f);
    return {glm::floor((surface - size) / 2.0f), Size(size)};
}

float View::getPixelScale() const
{
    return _frameSize.isEmpty() ? 1 : getViewport().size.width / getDesignSize().width;
}

Vec2 View::surfaceToFrame(Vec2 pixel) const
{
    const Rect viewport = getViewport();
    // Divides by the rounded viewport, side by side, so that its far corner maps exactly to the
    // frame's.
    return viewport.isEmpty() ? pixel : (pixel - viewport.origin) * _frameSize.toVec2() / viewport.size.toVec2();
}

Vec2 View::frameToDesign(Vec2 point) const
{
    return Vec2(point.x, _frameSize.height - point.y) / getScale();
}

Vec2 View::designToFrame(Vec2 point) const
{
    return {point.x * getScale(), _frameSize.height - point.y * getScale()};
}

void View::handleTouches(TouchPhase phase, std::span<const TouchPoint> points) const
{
    std::vector<TouchPoint> converted(points.begin(), points.end());
    for (TouchPoint& point : converted)
        point.location = frameToDesign(point.location);
    EventDispatcher::getInstance().dispatchTouches(phase, converted);
}

void View::handleTouch(TouchPhase phase, int id, Vec2 framePoint) const
{
    const TouchPoint point{id, framePoint};
    handleTouches(phase, {&point, 1});
}

} // namespace engine
