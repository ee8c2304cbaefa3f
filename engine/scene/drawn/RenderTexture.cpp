/*
 * Redirects the renderer into an owned texture between begin() and end(), and shows the result
 * through a flipped child sprite. A begin must be matched by one end() before other drawing goes
 * on; clear() and render() make a whole pair themselves.
 */
#include "engine/scene/drawn/RenderTexture.h"

#include "engine/core/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format)
{
    Texture2D* texture = Texture2D::createBlank(width, height, format);
    return texture ? makeAutoreleased<RenderTexture>(texture) : nullptr;
}

RenderTexture::RenderTexture(Texture2D* texture) : _target(texture), _sprite(Sprite::createWithTexture(texture))
{
    _sprite->setFlippedY(true);
    // The picture is drawn by a child, so this node's colour and opacity reach it only by
    // cascading.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    addChild(_sprite);
}

void RenderTexture::begin()
{
    Renderer::getInstance().beginTarget(_target, nullptr);
}

void RenderTexture::beginWithClear(const Color4F& color)
{
    Renderer::getInstance().beginTarget(_target, &color);
}

void RenderTexture::end()
{
    Renderer::getInstance().endTarget();
}

void RenderTexture::clear(const Color4F& color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::render(Node& node)
{
    begin();
    node.visit(Renderer::getInstance(), Mat4(1));
    end();
}

bool RenderTexture::saveToFile(const std::string& fileName, SaveCallback done)
{
    const std::string path = FileUtils::getInstance().getWritablePath() + fileName;
    const bool saved = toImage().savePng(path);
    // The posted call holds a reference, so the node lives until `done` has run.
    if (done)
        post([self = RefPtr<RenderTexture>(this), done, path = saved ? path : ""] { done(self, path); });
    return saved;
}

} // namespace engine
