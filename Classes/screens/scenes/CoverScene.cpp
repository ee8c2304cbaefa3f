/*
 * Runs the cover form and hands its back key to ClientSDK::onQuit.
 */
#include "screens/scenes/CoverScene.h"

#include "platform/java/ClientSDK.h"

namespace vorn {

bool CoverScene::init()
{
    return initWithForm("cover", ClientSDK::onQuit);
}

} // namespace vorn
