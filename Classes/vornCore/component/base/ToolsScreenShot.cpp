#include "vornCore/component/base/Tools.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/RenderTexture.h"

namespace cc {
namespace {

engine::RenderTexture* capture(engine::RenderTexture* texture, bool save, const Tools::ScreenShotCallback& callback,
                               engine::Node* node, int& savedCount)
{
    if (texture) {
        texture->clear({0, 0, 0, 0});
        if (engine::Node* subject = node ? node : engine::Director::getInstance().getRunningScene())
            texture->render(*subject);
    }
    if (texture && save)
        texture->saveToFile(engine::format("ScreenShot_%04d.png", ++savedCount), callback);
    else if (callback)
        callback(texture, "");
    return texture;
}

} // namespace

engine::RenderTexture* Tools::screenShot(bool save, const ScreenShotCallback& callback, engine::Node* node,
                                         engine::PixelFormat format)
{
    static int savedCount = 0;
    const engine::Size window = engine::Director::getInstance().getWinSize();
    auto* texture = engine::RenderTexture::create(int(window.width), int(window.height), format);
    return capture(texture, save, callback, node, savedCount);
}

engine::RenderTexture* Tools::screenShot(engine::RenderTexture* texture, bool save, const ScreenShotCallback& callback,
                                         engine::Node* node)
{
    static int savedCount = 0;
    return capture(texture, save, callback, node, savedCount);
}

} // namespace cc
