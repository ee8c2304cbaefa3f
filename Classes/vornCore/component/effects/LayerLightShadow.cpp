/*
 * Fills a render texture with black on a timer and erases light shapes from it. The three lists
 * differ in where a light's position comes from: a weakly held object followed on each redraw, a
 * fixed screen point, or a world point corrected by the camera. Object and static lights share one
 * flicker value, while temporary ones shrink until they are dropped. The lights have to be drawn
 * between beginWithClear and end, which direct them into the texture.
 */
#include "vornCore/component/effects/LayerLightShadow.h"

#include "engine/render/Renderer.h"
#include "vornCore/component/animation/BaseAniPlayer.h"
#include "vornCore/component/camera/GameCameraManager.h"
#include "vornCore/component/object/BaseObject.h"

#include <cmath>

using engine::Sprite;
using engine::Vec2;

namespace cc {
namespace {

constexpr float kRedrawSeconds = 0.1f;
constexpr Vec2 kObjectLightOffset{0, 80};
constexpr Vec2 kObjectLightScale{18, 20};
constexpr Vec2 kStaticLightScale{5, 9};
constexpr engine::BlendFunc kErase{engine::BlendFactor::Zero, engine::BlendFactor::OneMinusSrcAlpha};

void drawLight(Sprite& light, Vec2 position, Vec2 scale)
{
    light.setPosition(position);
    light.setScale(scale.x, scale.y);
    light.setBlendFunc(kErase);
    light.visit(engine::Renderer::getInstance(), engine::Mat4(1));
}

} // namespace

LayerLightShadow::LayerLightShadow(engine::Size size, const std::string& name)
    : _darkness(engine::RenderTexture::create(int(size.width), int(size.height), engine::PixelFormat::RGBA4444))
{
    setName(name);
    addChild(_darkness);
    schedule("redraw", kRedrawSeconds, [this](float seconds) { update(seconds); });
}

void LayerLightShadow::addObjectLight(BaseObject* object, Sprite* light)
{
    std::erase_if(_objectLights, [&](const auto& old) { return old.source == object; });
    if (light)
        _objectLights.push_back({object, light});
}

void LayerLightShadow::addStaticLight(Vec2 point, Sprite* light)
{
    std::erase_if(_staticLights, [&](const auto& old) { return old.source == point; });
    if (light)
        _staticLights.push_back({point, light});
}

void LayerLightShadow::addTempLight(Sprite* light, const TempLight& settings)
{
    std::erase_if(_tempLights, [&](const auto& old) { return old.sprite == light; });
    if (light)
        _tempLights.push_back({settings, light});
}

void LayerLightShadow::update(float)
{
    if (!_darkness)
        return;
    // Swings between about -1 and 1, some twenty redraws from 0 to the first turn; an object
    // light's horizontal scale of 18 thus moves between 17 and 19.
    _flicker += _flickerStep;
    if (std::abs(_flicker) >= 1)
        _flickerStep = -_flickerStep;
    std::erase_if(_objectLights, [](const auto& light) { return !light.source; });

    _darkness->beginWithClear({0, 0, 0, 1});
    for (const auto& [object, sprite] : _objectLights)
        drawLight(*sprite, object->getObjectScreenPosition() + kObjectLightOffset, kObjectLightScale + _flicker);
    for (const auto& [point, sprite] : _staticLights)
        drawLight(*sprite, point, kStaticLightScale + _flicker);
    drawTempLights();
    _darkness->end();
}

void LayerLightShadow::drawTempLights()
{
    const Vec2 cameraOffset = GameCameraManager::getInstance().getCameraOffset();
    for (auto& [light, sprite] : _tempLights) {
        // Drawn before it shrinks: scale 1 with step 0.25 shows at 1, 0.75, 0.5 and 0.25, and the
        // fifth redraw retires it.
        if (light.scale > 0) {
            drawLight(*sprite, light.position - cameraOffset, Vec2(light.scale));
            light.scale -= light.fadeStep;
        } else {
            retireNode(sprite);
            // This only marks the entry, as erasing inside the loop would invalidate its
            // iterators.
            sprite.reset();
        }
    }
    std::erase_if(_tempLights, [](const auto& light) { return !light.sprite; });
}

} // namespace cc
