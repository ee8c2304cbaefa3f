#pragma once

#include "engine/scene/drawn/RenderTexture.h"
#include "vornCore/component/base/CreateT.h"

namespace cc {

class BaseObject;

/// Darkness, centred on this node's position, with flickering lights cut out of it. It is redrawn ten times a second,
/// and its bottom left corner stands for that of the screen.
class LayerLightShadow : public CreateSimpleT<LayerLightShadow, engine::Node> {
public:
    struct TempLight {
        /// In the world.
        engine::Vec2 position;
        float scale = 1;
        /// What each redraw takes off the scale; the light goes out when none is left.
        float fadeStep = 0;
    };

    /// The name becomes the node's.
    LayerLightShadow(engine::Size size, const std::string& name);
    /// False for an impossible size.
    bool init() override { return _darkness != nullptr; }

    /// A light is a small sprite, without a parent, that clears the darkness where it is opaque. It is shown many times
    /// its size. An object has one light, which goes with it.
    void addObjectLight(BaseObject* object, engine::Sprite* light);
    /// At a point of the screen, in place of any light there.
    void addStaticLight(engine::Vec2 point, engine::Sprite* light);
    void addTempLight(engine::Sprite* light, const TempLight& settings);

    void update(float seconds) override;

private:
    template <class Source>
    struct Light {
        Source source;
        engine::RefPtr<engine::Sprite> sprite;
    };

    void drawTempLights();

    engine::RefPtr<engine::RenderTexture> _darkness;
    std::vector<Light<engine::WeakPtr<BaseObject>>> _objectLights;
    std::vector<Light<engine::Vec2>> _staticLights;
    std::vector<Light<TempLight>> _tempLights;
    float _flicker = 0;
    float _flickerStep = 0.05f;
};

} // namespace cc
