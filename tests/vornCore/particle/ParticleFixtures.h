#pragma once

#include "engine/render/TextureCache.h"
#include "vornCore/component/particle/ExtendParticleDataManager.h"
#include "vornCore/component/particle/emitter/ExtendParticleSystemQuad.h"

namespace test {

using Curves = std::initializer_list<std::pair<cc::TimeLineType, float>>;

inline cc::ExtendParticleDataManager& particleData()
{
    return cc::ExtendParticleDataManager::getInstance();
}

inline void setCurves(cc::ExtendParticleData& record, Curves curves)
{
    for (const auto& [type, value] : curves)
        record.timeLines[type].points = {{0, value}, {100, value}};
}

/// Defines an emitter, with its group and layer, and returns its record to be adjusted. Unless `curves` say otherwise
/// it keeps one white, still particle of size 10 alive, which lives for a second.
inline cc::ExtendParticleData& defineEmitter(const std::string& path, Curves curves = {})
{
    const auto names = cc::splitParticlePath(path);
    std::string pathSoFar = names[0];
    const auto descend = [&](auto& children, const std::string& name) -> auto&
    {
        auto& child = children[name];
        child.name = name;
        child.path = pathSoFar = cc::joinParticlePath(pathSoFar, name);
        return child;
    };
    auto& group = particleData().groups[names[0]];
    group.name = names[0];
    auto* emitters = &descend(group.layers, names[1]).emitters;
    for (size_t depth = 2; depth < names.size(); ++depth)
        emitters = &descend(*emitters, names[depth]).children;

    cc::ExtendParticleData& record = particleData().particleDatas[path];
    record.name = names.back();
    record.path = path;
    record.positionType = engine::ParticlePositionType::Grouped;
    record.continuousEmission = false;
    record.totalParticles = 1;
    record.keepSize = true;
    record.blendSrc = int(engine::BlendFactor::One);
    record.blendDst = int(engine::BlendFactor::OneMinusSrcAlpha);
    record.textureFile = "white";
    engine::TextureCache::getInstance().addImage(engine::Image(8, 8, engine::Color4B()), "white");

    using enum cc::TimeLineType;
    setCurves(record, {{MaxParticles, 1e5}, {Life, 1}, {StartSize, 10}, {MoveScale, 100}, {SizeScale, 100}});
    setCurves(record, curves);
    return record;
}

/// An emitter that bursts in its first update and removes itself after its particles.
inline cc::ExtendParticleData& defineOneShot(const std::string& path, float life)
{
    cc::ExtendParticleData& record = defineEmitter(path, {{cc::TimeLineType::Life, life}});
    record.loop = false;
    record.duration = 0.01f;
    record.removeWhenFinished = true;
    return record;
}

/// Takes the manager out of editor mode, as loading a file does.
inline void leaveEditorMode()
{
    particleData().initWithFile("no particles");
}

inline engine::Vec2 centreOf(const engine::Quad& quad)
{
    return engine::Vec2(quad.topLeft.position + quad.bottomRight.position) / 2.f;
}

} // namespace test
