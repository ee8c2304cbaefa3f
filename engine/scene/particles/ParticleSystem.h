#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/particles/ParticleDescription.h"

namespace engine {

/// A plain particle effect from a property list. It emits at a steady rate from the moment it is in a scene.
class ParticleSystem : public Node {
public:
    /// An empty system, for `initWithDictionary`.
    static ParticleSystem* create();
    /// Null, with a log line, when the file describes no particles.
    static ParticleSystem* create(const std::string& path);

    /// Also moves the node to the description's source position. See ParticleDescription for `directory`.
    bool initWithDictionary(const ValueMap& dictionary, const std::string& directory);

    /// Drops the living particles and starts again.
    void resetSystem();
    /// Ends the emission; the living particles play out.
    void stopSystem() { _active = false; }
    bool isActive() const { return _active; }
    /// While paused, nothing is born and the duration does not run.
    void pauseEmissions() { _emissionsPaused = true; }
    void resumeEmissions() { _emissionsPaused = false; }

    void setPositionType(ParticlePositionType type) { _positionType = type; }
    ParticlePositionType getPositionType() const { return _positionType; }
    /// Whether it leaves its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { _autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }

    int getParticleCount() const { return int(_particles.size()); }
    Texture2D* getTexture() const { return _description.texture; }

    void onEnter() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    /// A value with its change per second.
    template <class T>
    struct Moving {
        T value{};
        T rate{};
        void advance(float seconds) { value += rate * seconds; }
    };

    struct Particle {
        float timeToLive = 0;
        Vec2 referenceAtBirth;
        Moving<Vec2> position;
        Moving<Vec4> color;
        Moving<float> size, rotation, angle, radius;
        float radialAccel = 0, tangentialAccel = 0;
    };

    void emit(float seconds);
    Particle makeParticle(Vec2 reference) const;
    void advance(Particle& particle, float seconds) const;

    ParticleDescription _description;
    std::vector<Particle> _particles;
    std::vector<Quad> _quads;
    ParticlePositionType _positionType = ParticlePositionType::Free;
    float _elapsed = 0;
    float _particlesDue = 0;
    bool _active = false;
    bool _emissionsPaused = false;
    bool _autoRemove = false;
};

} // namespace engine
