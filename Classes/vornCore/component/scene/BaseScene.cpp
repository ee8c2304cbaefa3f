/*
 * Starts a scene with cleared UI registries and a default camera manager, since both singletons
 * outlive scenes.
 */
#include "vornCore/component/scene/BaseScene.h"

#include "vornCore/component/camera/CameraManager.h"
#include "vornCore/component/ui/UIManager.h"

namespace cc {

bool BaseScene::init()
{
    UIManager::getInstance().clearSceneRegistries();
    CameraManager::getInstance() = {};
    return true;
}

} // namespace cc
