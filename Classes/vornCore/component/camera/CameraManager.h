#pragma once

#include "engine/core/Geometry.h"
#include "vornCore/component/base/SingletonT.h"

namespace cc {

/// What is left of the controller that came before GameCameraManager: the state that each new scene resets.
class CameraManager : public SingletonT<CameraManager> {
public:
    int state = 0;
    engine::Rect mapRect;
};

} // namespace cc
