/*
 * Builds functions that work out a layer's position afresh from the camera and screen size at each
 * call, holding copies of the map size and of the start or lag.
 */
#include "vornCore/component/map/LayerMotion.h"

#include "engine/scene/Camera.h"
#include "vornCore/component/base/GlobleConfig.h"
#include "vornCore/component/camera/GameCameraManager.h"

#include <algorithm>

using engine::Vec2;

namespace cc {
namespace {

/// How far the view can travel; not at all over a map that fits the screen.
Vec2 travelOver(engine::Size mapSize)
{
    const Vec2 excess = mapSize.toVec2() - GlobleConfig::getInstance().screenSize.toVec2();
    return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

float shareOf(float position, float travel)
{
    // A map that fits the screen has no travel, and must not cause a division by zero.
    return travel > 0 ? position / travel : 0;
}

} // namespace

LayerMotion followCamera(engine::Size mapSize, Vec2 start)
{
    return [=] {
        const engine::Camera* camera = GameCameraManager::getInstance().getCamera();
        const Vec2 centre = camera ? camera->getPosition() : Vec2();
        const Vec2 position = start + centre - GlobleConfig::getInstance().halfScreenSize.toVec2();
        const Vec2 travel = travelOver(mapSize);
        // Travel is not negative, so the bounds stay in order. A 1500 by 1000 map on a 960 by 640
        // screen allows x from 0 to 540 and y from -360 to 0.
        return Vec2(std::clamp(position.x, 0.f, travel.x), std::clamp(position.y, -travel.y, 0.f));
    };
}

LayerMotion parallax(engine::Size mapSize, Vec2 lag)
{
    return [=] {
        const Vec2 view = GameCameraManager::getInstance().getCameraOffset();
        const Vec2 travel = travelOver(mapSize);
        // With a travel of 540 and a lag of 54, a view at 270 gives 243, and one at 540 gives 486.
        const float x = view.x - lag.x * shareOf(view.x, travel.x);
        const float y = lag.y == 0 ? view.y : -lag.y * shareOf(view.y, travel.y) - lag.y;
        return Vec2(std::clamp(x, 0.f, std::max(travel.x - lag.x, 0.f)), y);
    };
}

} // namespace cc
