/*
 * Draws a node, or the running scene when none is given, into a render texture and can save the
 * picture as a numbered PNG. Both screenShot overloads end in capture: one makes a window-sized
 * texture, the other reuses the caller's. Each passes its own counter by reference, so the two
 * series are numbered independently until restartScreenShotNumbers sets both back.
 */
#include "vornCore/component/base/Tools.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/drawn/RenderTexture.h"

namespace cc {
namespace {

/// How many screenshots each of the two calls has saved, which numbers the next file.
int savedIntoNew = 0;
int savedIntoGiven = 0;

engine::RenderTexture* capture(engine::RenderTexture* texture, bool save, const Tools::ScreenShotCallback& callback,
                               engine::Node* node, int& savedCount)
{
    if (texture) {
        // A texture passed in may still hold an earlier picture.
        texture->clear({0, 0, 0, 0});
        if (engine::Node* subject = node ? node : engine::Director::getInstance().getRunningScene())
            texture->render(*subject);
    }
    // Saving hands the callback on to saveToFile; otherwise it runs before the return, with an
    // empty name, even for a null texture.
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
    const engine::Size window = engine::Director::getInstance().getWinSize();
    auto* texture = engine::RenderTexture::create(int(window.width), int(window.height), format);
    return capture(texture, save, callback, node, savedIntoNew);
}

engine::RenderTexture* Tools::screenShot(engine::RenderTexture* texture, bool save, const ScreenShotCallback& callback,
                                         engine::Node* node)
{
    return capture(texture, save, callback, node, savedIntoGiven);
}

void Tools::restartScreenShotNumbers()
{
    savedIntoNew = savedIntoGiven = 0;
}

} // namespace cc
