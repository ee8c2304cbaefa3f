/*
 * Draws a sprite and leaves it out when it lies off the game camera's screen. In the default
 * camera's pass, or with no running scene, `draw` hands over to the base class; otherwise it asks
 * `checkVisibility` and then queues a single quad itself.
 */
#include "vornCore/component/animation/clip/SpriteEx.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "vornCore/component/camera/GameCameraManager.h"

#include <glm/common.hpp>

namespace cc {

using namespace engine;

void SpriteEx::setTextureWithCustomGLShader(Texture2D* texture, const std::string& shaderName)
{
    if (shaderName.empty())
        setGLProgramState(nullptr);
    setTexture(texture ? texture : TextureCache::getInstance().getWhiteTexture());
}

bool SpriteEx::checkVisibility(const Mat4& transform, const Size& size) const
{
    const Director& director = Director::getInstance();
    const Camera* camera = Camera::getVisitingCamera();
    if (!director.getRunningScene() || !camera || camera != GameCameraManager::getInstance().getCamera())
        return true;

    // The centre alone is tested, against a screen grown on each side by half the box around the
    // transformed sprite. A sprite of 100 by 50 turned by 90 degrees has a reach of 25 by 50, so
    // it counts as visible until its last edge has left.
    const Vec2 half = size.toVec2() / 2.0f;
    const Vec2 reach = glm::abs(Vec2(transform[0]) * half.x) + glm::abs(Vec2(transform[1]) * half.y);
    const Rect screen(director.getVisibleOrigin() - reach, Size(director.getVisibleSize().toVec2() + 2.0f * reach));
    // Dividing by w gives -1 to 1 across the view; adding 1 and halving makes that 0 to 1 of the
    // window.
    const Vec4 centre = camera->getViewProjection() * transform * Vec4(half, 0, 1);
    return screen.containsPoint((Vec2(centre) / centre.w + 1.0f) / 2.0f * director.getWinSize().toVec2());
}

void SpriteEx::draw(Renderer& renderer, const Mat4& transform)
{
    const Scene* scene = Director::getInstance().getRunningScene();
    if (!scene || Camera::getVisitingCamera() == scene->getDefaultCamera())
        return Sprite::draw(renderer, transform);

    if (getTexture() && checkVisibility(transform, getContentSize())) {
        const Quad quad = getQuad();
        renderer.drawQuads(getMaterial(), {&quad, 1}, transform, getGlobalZOrder());
    }
}

} // namespace cc
