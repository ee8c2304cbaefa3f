#pragma once

#include "engine/core/Geometry.h"

#include <functional>

namespace cc {

/// Where a map layer belongs for the game camera's present view. Without a camera, that stands at the origin.
using LayerMotion = std::function<engine::Vec2()>;

/// Goes with the view from `start`, within the map.
LayerMotion followCamera(engine::Size mapSize, engine::Vec2 start);
/// Goes with the view too, but falls `lag` pixels behind it while the view crosses the whole map.
LayerMotion parallax(engine::Size mapSize, engine::Vec2 lag);

} // namespace cc
